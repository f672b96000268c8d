// Known faults that CI's checkers must find: a checker that finds nothing
// here is not set up as the repository says. `control read`, `control leak`
// and `control overflow` each run one fault, then return 0, so only a tool
// can fail them. With CONTROL_WARNING defined, one line warns.
#include <climits>
#include <string_view>

int main(int argc, char **argv) {
  // clang-tidy's control: a statement without braces.
  if (argc != 2)
    return 2;
  const std::string_view fault = argv[1];
  volatile int past = 2; // an index the compiler cannot see
  volatile int seen = 0; // so that no fault is optimised away
  if (fault == "read") {
    int *cells = new int[2]{};
    seen = cells[past]; // a read past the end
    delete[] cells;
  } else if (fault == "leak") {
    int *volatile cell = new int{argc};
    seen = *cell; // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): never freed
  } else if (fault == "overflow") {
    int sum = INT_MAX;
    sum += past - 1; // a signed overflow
    seen = sum;
  }
#ifdef CONTROL_WARNING
  const short narrow = argc * 100000; // -Wconversion
  seen = narrow;
#endif
  return seen * 0;
}
