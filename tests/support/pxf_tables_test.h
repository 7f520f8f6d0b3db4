// The fixture of the PXF core suites: every test starts from freshly set-up
// handle tables, as a new program would, and reaches records through the
// Fortran entry points.
#pragma once

#include <errno.h>
#include <gtest/gtest.h>

#include <string>

#include "kavmor_test.h"

namespace kvtest {

class FreshPxfTables : public ::testing::Test {
 protected:
  void SetUp() override {
    __zelqo_posixlib_______do_term();
    __zelqo_posixlib_______do_init();
    errno = 0;
  }
  void TearDown() override { __zelqo_posixlib_______do_term(); }

  // A new record of a structure type; its creation must succeed.
  fint4 create(const std::string &type) {
    FChar n(type);
    fint4 h = -7, e = -7;
    pxfstructcreate_(n.data(), &h, &e, n.len());
    EXPECT_EQ(e, 0) << type;
    return h;
  }
  void release(fint4 h) {
    fint4 e = -7;
    pxfstructfree_(&h, &e);
    EXPECT_EQ(e, 0);
  }
  // A component read that must succeed: the string as long as its ILEN, the integer.
  std::string str(fint4 h, const std::string &comp) {
    FChar c(comp), v(256);
    fint4 len = 0, e = -7;
    pxfstrget_(&h, c.data(), v.data(), &len, &e, c.len(), v.len());
    EXPECT_EQ(e, 0) << comp;
    return v.str().substr(0, static_cast<size_t>(len));
  }
  fint4 num(fint4 h, const std::string &comp) {
    FChar c(comp);
    fint4 v = -99, e = -7;
    pxfintget_(&h, c.data(), &v, &e, c.len());
    EXPECT_EQ(e, 0) << comp;
    return v;
  }
};

}  // namespace kvtest
