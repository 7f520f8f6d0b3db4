// SPDX-License-Identifier: MIT
// qsort_ and its variants with INTEGER(2) comparison functions.
#include <gtest/gtest.h>

#include <vector>

#include "kavmor_test.h"

// A comparison function whose result register holds a - b in its low 16
// bits and garbage above: only the low 16 bits may count.
extern "C" __attribute__((visibility("hidden"))) fint2 compare_dirty_high(const void *,
                                                                          const void *);
#if defined(__x86_64__)
asm(R"(
  .text
  .globl compare_dirty_high
  .hidden compare_dirty_high
  .type compare_dirty_high, @function
compare_dirty_high:
  movl (%rdi), %eax
  subl (%rsi), %eax
  andl $0xffff, %eax
  orl $0x7fff0000, %eax
  ret
  .size compare_dirty_high, .-compare_dirty_high
)");
#elif defined(__aarch64__)
asm(R"(
  .text
  .globl compare_dirty_high
  .hidden compare_dirty_high
  .type compare_dirty_high, %function
compare_dirty_high:
  ldr w8, [x0]
  ldr w9, [x1]
  sub w0, w8, w9
  and w0, w0, #0xffff
  orr w0, w0, #0x7fff0000
  ret
  .size compare_dirty_high, .-compare_dirty_high
)");
#endif

namespace {

fint2 compare_descending(const void *a, const void *b) {
  const int32_t x = *static_cast<const int32_t *>(a), y = *static_cast<const int32_t *>(b);
  return static_cast<fint2>(x < y ? 1 : x > y ? -1 : 0);
}

TEST(Qsort, AllVariantsSortWithTheFunction) {
  const std::vector<int32_t> input = {5, -3, 900, 0, 5, 17, -3000, 2};
  const std::vector<int32_t> ascending = {-3000, -3, 0, 2, 5, 5, 17, 900};
  const std::vector<int32_t> descending(ascending.rbegin(), ascending.rend());
  for (kavmor_compare_fn f : {compare_dirty_high, compare_descending}) {
    const std::vector<int32_t> &expected = f == compare_descending ? descending : ascending;
    std::vector<int32_t> a = input, b = input, c = input;
    const fint8 n8 = 8, size8 = 4;
    const fint4 n4 = 8, size4 = 4;
    qsort_(a.data(), &n8, &size8, f);
    qsort_ii_(b.data(), &n4, &size4, f);
    qsort_il_(c.data(), &n4, &size8, f);
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);
    EXPECT_EQ(c, expected);
  }
}

TEST(Qsort, WrapperWidensTheSixteenBitResult) {
  const int32_t one = 1, two = 2, big = 70000;
  void *f = reinterpret_cast<void *>(compare_dirty_high);
  EXPECT_EQ(my_wrapper(&one, &two, f), -1);
  EXPECT_EQ(my_wrapper(&two, &one, f), 1);
  EXPECT_EQ(my_wrapper(&two, &two, f), 0);
  EXPECT_EQ(my_wrapper(&big, &one, f), static_cast<int16_t>(69999));  // wraps in 16 bits
  const int32_t far = 65537;  // a result of 65536 is a result of 0: the two are equal
  EXPECT_EQ(my_wrapper(&far, &one, f), 0);
  int32_t pair[] = {65537, 1};
  const fint8 two8 = 2, size8 = 4;
  qsort_(pair, &two8, &size8, compare_dirty_high);
  EXPECT_EQ(pair[0], 65537);
  EXPECT_EQ(pair[1], 1);
}

// A count or size below 1 is left alone rather than taken as unsigned.
TEST(Qsort, NonPositiveCountOrSizeDoesNothing) {
  std::vector<int32_t> a = {3, 2, 1};
  const fint8 minus = -1, zero = 0, three = 3, four = 4;
  qsort_(a.data(), &minus, &four, compare_dirty_high);
  qsort_(a.data(), &three, &zero, compare_dirty_high);
  qsort_(a.data(), &three, &minus, compare_dirty_high);
  const fint4 minus4 = -1, four4 = 4;
  qsort_ii_(a.data(), &minus4, &four4, compare_dirty_high);
  EXPECT_EQ(a, (std::vector<int32_t>{3, 2, 1}));
}

}  // namespace
