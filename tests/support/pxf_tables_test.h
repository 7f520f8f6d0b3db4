// SPDX-License-Identifier: MIT
// The fixture of the PXF core suites: every test starts from freshly set-up
// handle tables, as a new program would, and reaches records through the
// Fortran entry points.
#pragma once

#include <errno.h>
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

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
  // A "group" record laid out as the library lays it out, made by other code
  // with malloc and entered through the exported issuing routine, so that a
  // test can have a group with any members; pxfstructfree_ releases it whole.
  struct ForeignGroup {
    int32_t type;
    char *gr_name;
    int32_t gr_gid;
    int32_t gr_nmem;
    char **gr_mem;
  };
  fint4 foreign_group(const std::string &name, fint4 gid, const std::vector<std::string> &members) {
    auto *g = static_cast<ForeignGroup *>(calloc(1, sizeof(ForeignGroup)));
    g->type = 10;
    g->gr_name = strdup(name.c_str());
    g->gr_gid = gid;
    g->gr_nmem = static_cast<int32_t>(members.size());
    g->gr_mem = static_cast<char **>(calloc(members.size() + 1, sizeof(char *)));
    for (size_t i = 0; i < members.size(); ++i) g->gr_mem[i] = strdup(members[i].c_str());
    const fint4 h = get_handle_from_alloc_address(g);
    EXPECT_NE(h, 0);
    return h;
  }
  // The members of a "group" record, read one by one through gr_mem.
  std::vector<std::string> members(fint4 h) {
    std::vector<std::string> out;
    FChar c("gr_mem"), v(256);
    for (fint4 i = 1; i <= num(h, "gr_nmem"); ++i) {
      fint4 len = 0, e = -7;
      pxfestrget_(&h, c.data(), &i, v.data(), &len, &e, c.len(), v.len());
      EXPECT_EQ(e, 0);
      out.push_back(v.str().substr(0, static_cast<size_t>(len)));
    }
    return out;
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
