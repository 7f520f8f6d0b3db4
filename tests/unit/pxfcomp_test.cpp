// SPDX-License-Identifier: MIT
// Component accessors: classes, widening and narrowing, strings, arrays, errors.
#include <errno.h>
#include <ctype.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "pxf_tables_test.h"

using kvtest::FChar;

namespace {

// Tests the component accessors by creating records, setting components by name and reading them
// back, often through a routine of another width. The short wrappers build the Fortran argument
// list, with character lengths at the end, and return IERROR. The same codes recur: 34 for a value
// that does not fit, 125 for a bad index or count, 126 for a component the record or routine does
// not accept, 127 for a handle without a record and 129 for a cut string. Most tests check errno
// as well, because it does not always follow IERROR.
class Accessors : public kvtest::FreshPxfTables {
 protected:
  // One call of an integer accessor; its IERROR.
  template <class Routine, class V>
  static fint4 call(Routine routine, fint4 h, const char *comp, V *v) {
    FChar c(comp);
    // No expected result is -7, so a routine that forgets to store IERROR is noticed.
    fint4 e = -7;
    routine(&h, c.data(), v, &e, c.len());
    return e;
  }
  fint4 intget(fint4 h, const char *comp, fint4 *v) { return call(pxfintget_, h, comp, v); }
  fint4 intset(fint4 h, const char *comp, fint4 v) { return call(pxfintset_, h, comp, &v); }
  fint4 int8get(fint4 h, const char *comp, fint8 *v) { return call(pxfint8get_, h, comp, v); }
  fint4 int8set(fint4 h, const char *comp, fint8 v) { return call(pxfint8set_, h, comp, &v); }
  // ilen is passed apart from the length of v, so a test can offer only part of the text or claim
  // more than there is.
  fint4 strset(fint4 h, const char *comp, FChar &v, fint4 ilen) {
    FChar c(comp);
    fint4 e = -7;
    pxfstrset_(&h, c.data(), v.data(), &ilen, &e, c.len(), v.len());
    return e;
  }
  // On return ilen holds the length of the stored string, which may be more than v can take.
  fint4 strget(fint4 h, const char *comp, FChar &v, fint4 *ilen) {
    FChar c(comp);
    fint4 e = -7;
    pxfstrget_(&h, c.data(), v.data(), ilen, &e, c.len(), v.len());
    return e;
  }
};

TEST_F(Accessors, IntegerWideningAndNarrowing) {
  fint4 st = create("stat"), sa = create("sigaction");
  // A size beyond INTEGER(4): the INTEGER(4) getter refuses it, the INTEGER(8) one gives it.
  ASSERT_EQ(int8set(st, "st_size", 3000000000LL), 0);
  // The 7 shows that a refused read still stores something: the value becomes 0 rather than
  // staying as it was.
  fint4 v4 = 7;
  errno = 0;
  EXPECT_EQ(intget(st, "st_size", &v4), 34);
  EXPECT_EQ(v4, 0);
  EXPECT_EQ(errno, ERANGE);
  fint8 v8 = 0;
  EXPECT_EQ(int8get(st, "st_size", &v8), 0);
  EXPECT_EQ(v8, 3000000000LL);
  // INTEGER(4) into an I8 field is sign-extended.
  EXPECT_EQ(intset(st, "ST_SIZE", -1), 0);
  EXPECT_EQ(int8get(st, "st_size", &v8), 0);
  EXPECT_EQ(v8, -1);
  // INTEGER(8) into an I4 field must fit; the field keeps its value otherwise.
  ASSERT_EQ(intset(st, "st_uid", 1000), 0);
  // 2147483648 is one more than an INTEGER(4) can hold, while -2147483648 below is the smallest
  // that fits. Together they pin both ends of the range.
  EXPECT_EQ(int8set(st, "st_uid", 2147483648LL), 34);
  EXPECT_EQ(intget(st, "st_uid", &v4), 0);
  EXPECT_EQ(v4, 1000);
  EXPECT_EQ(int8set(st, "st_uid", -2147483648LL), 0);
  EXPECT_EQ(int8get(st, "st_uid", &v8), 0);
  EXPECT_EQ(v8, -2147483648LL);
  // The handler field is 64 bits wide but holds INTEGER(4) values.
  EXPECT_EQ(intset(sa, "sa_handler", -5), 0);
  EXPECT_EQ(int8get(sa, "sa_handler", &v8), 0);
  EXPECT_EQ(v8, -5);
  // The low 32 bits of this value are all zero, so a store that merely truncated would write 0 and
  // report success.
  EXPECT_EQ(int8set(sa, "sa_handler", 1LL << 32), 34);
  EXPECT_EQ(int8set(sa, "sa_handler", 16), 0);
  EXPECT_EQ(intget(sa, "sa_handler", &v4), 0);
  EXPECT_EQ(v4, 16);
}

// Every component is found under its own record type, in any letter case and
// with text after its first word, and under no other type.
TEST_F(Accessors, EveryComponentByNameUnderItsTypeOnly) {
  // The kind selects the accessor that lookup calls, since each family accepts only its own
  // components. gr_mem is not in the table because it is read one element at a time; GroupMembers
  // covers it.
  enum Kind { kInt, kString, kArray };
  struct Type {
    const char *name;
    std::vector<std::pair<const char *, Kind>> components;
  } types[] = {
      {"sigaction", {{"sa_handler", kInt}, {"sa_mask", kInt}, {"sa_flags", kInt}}},
      {"utsname",
       {{"sysname", kString}, {"nodename", kString}, {"release", kString}, {"version", kString},
        {"machine", kString}}},
      {"tms", {{"tms_utime", kInt}, {"tms_stime", kInt}, {"tms_cutime", kInt}, {"tms_cstime", kInt}}},
      {"dirent", {{"d_name", kString}}},
      {"stat",
       {{"st_mode", kInt}, {"st_uid", kInt}, {"st_gid", kInt}, {"st_ino", kInt}, {"st_dev", kInt},
        {"st_nlink", kInt}, {"st_size", kInt}, {"st_atime", kInt}, {"st_mtime", kInt},
        {"st_ctime", kInt}}},
      {"utimbuf", {{"actime", kInt}, {"modtime", kInt}}},
      {"flock",
       {{"l_type", kInt}, {"l_whence", kInt}, {"l_pid", kInt}, {"l_start", kInt}, {"l_len", kInt}}},
      {"termios",
       {{"c_iflag", kInt}, {"c_oflag", kInt}, {"c_cflag", kInt}, {"c_lflag", kInt},
        {"c_cc", kArray}}},
      {"group", {{"gr_name", kString}, {"gr_gid", kInt}, {"gr_nmem", kInt}}},
      {"passwd",
       {{"pw_name", kString}, {"pw_dir", kString}, {"pw_shell", kString}, {"pw_uid", kInt},
        {"pw_gid", kInt}}},
  };
  // The name is passed as it is, with its exact length (NULs included).
  auto lookup = [](fint4 h, const std::string &name, Kind kind) {
    FChar c(name);
    fint4 e = -7, ilen = 0;
    switch (kind) {
      case kInt: {
        // The INTEGER(8) getter reads narrow and wide fields alike, so a 126 can only come from
        // the name.
        fint8 v8 = 0;
        pxfint8get_(&h, c.data(), &v8, &e, c.len());
        return e;
      }
      case kString: {
        // 300 characters exceed the longest fixed string, the 255 of d_name, so a cut cannot hide
        // the result of the lookup.
        FChar text(300);
        pxfstrget_(&h, c.data(), text.data(), &ilen, &e, c.len(), text.len());
        return e;
      }
      case kArray: {
        // 32 is the full size of c_cc; asking for more would return 125 even though the name was
        // found.
        fint4 values[32], n = 32;
        pxfaintget_(&h, c.data(), values, &n, &e, c.len());
        return e;
      }
    }
    return -1;
  };
  std::vector<fint4> handles;
  // All records exist before the first lookup, so a name tried under another type meets a live
  // handle and must give 126, not 127.
  for (const Type &t : types) handles.push_back(create(t.name));
  for (size_t i = 0; i < std::size(types); ++i) {
    for (const auto &comp : types[i].components) {
      std::string upper = comp.first;
      for (char &ch : upper) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
      const std::string name = comp.first;
      // The name ends at the first blank or NUL and letter case is ignored, so all five forms find
      // the same component. The length 5 given for "\0junk" keeps the NUL in the string.
      for (const std::string &as_given :
           {name, upper, upper + " and more", name + std::string(40, ' '),
            name + std::string("\0junk", 5)})
        EXPECT_EQ(lookup(handles[i], as_given, comp.second), 0) << types[i].name << " " << as_given;
      // Run on into a longer word, the name is another.
      EXPECT_EQ(lookup(handles[i], name + "_x", comp.second), 126) << name;
      EXPECT_EQ(lookup(handles[i], name + std::string(20, 'x'), comp.second), 126) << name;
      // No component name is shared between two types, so each must be refused by all the other
      // records.
      for (size_t j = 0; j < std::size(types); ++j) {
        if (j == i) continue;
        EXPECT_EQ(lookup(handles[j], comp.first, comp.second), 126)
            << types[j].name << " " << comp.first;
      }
    }
  }
}

TEST_F(Accessors, ErrorsOfTheCommonFrame) {
  fint4 st = create("stat"), grp = create("group"), set = create("sigset");
  fint4 stale = create("tms");
  fint4 e = -7;
  pxfstructfree_(&stale, &e);
  // The record just freed was the fourth one created, so its handle was 4. The number is set again
  // by hand because the test needs the emptied handle, whatever the free left in the variable.
  stale = 4;
  // A name must match as a whole: "st_mod" is too short, and a leading blank makes the first word
  // empty. gr_name exists but is a string, so the integer getter refuses it with the same 126.
  struct Case {
    fint4 handle;
    const char *comp;
    fint4 ierror;
  } cases[] = {
      {st, "sa_mask", 126},      {st, "st_mode trailing", 0}, {st, "st_mod", 126},
      {st, " st_mode", 126},     {set, "sa_mask", 126},       {grp, "gr_nmem", 0},
      {grp, "gr_mem", 126},      {grp, "gr_name", 126},       {0, "st_mode", 127},
      {stale, "actime", 127},    {-3, "st_mode", 127},        {st, "St_Mode", 0},
  };
  for (const Case &c : cases) {
    fint4 v = 0;
    errno = 0;
    EXPECT_EQ(intget(c.handle, c.comp, &v), c.ierror) << c.handle << ' ' << c.comp;
    // Codes 126 and 127 both set errno to EINVAL, so only IERROR tells a bad name from a bad
    // handle. Success leaves errno at 0.
    EXPECT_EQ(errno, c.ierror == 0 ? 0 : EINVAL) << c.comp;
  }
  // The member count is read only.
  EXPECT_EQ(intset(grp, "gr_nmem", 3), 126);
  EXPECT_EQ(int8set(grp, "gr_nmem", 3), 126);
  EXPECT_EQ(intset(grp, "gr_gid", 3), 0);
}

TEST_F(Accessors, FixedStringsAreCutAtTheirLimit) {
  fint4 uts = create("utsname"), de = create("dirent");
  FChar eighty(std::string(80, 'n'));
  errno = 0;
  // Code 129 does not mean that nothing was stored: the first 64 of the 80 characters are kept, as
  // the read below shows.
  EXPECT_EQ(strset(uts, "nodename", eighty, 80), 129);
  EXPECT_EQ(errno, ERANGE);
  FChar out(100);
  fint4 ilen = 0;
  EXPECT_EQ(strget(uts, "nodename", out, &ilen), 0);
  EXPECT_EQ(ilen, 64);
  EXPECT_EQ(out.trimmed(), std::string(64, 'n'));
  // Neighbouring fields are untouched by a full field.
  EXPECT_EQ(strget(uts, "release", out, &ilen), 0);
  // A store that ran past nodename could spill into the next field and give release a length.
  EXPECT_EQ(ilen, 0);
  FChar longname(std::string(300, 'd'));
  EXPECT_EQ(strset(de, "d_name", longname, 300), 129);
  FChar big(400);
  EXPECT_EQ(strget(de, "d_name", big, &ilen), 0);
  EXPECT_EQ(ilen, 255);
  FChar name("file.txt   ", 11);
  // Trailing blanks are not stored, so 11 characters become 8. The shorter name also fully
  // replaces the 255 characters set before.
  EXPECT_EQ(strset(de, "d_name", name, 11), 0);
  EXPECT_EQ(strget(de, "d_name", big, &ilen), 0);
  EXPECT_EQ(ilen, 8);
}

TEST_F(Accessors, HeapStringsAreOwnedAndNeverCut) {
  fint4 pw = create("passwd");
  FChar shell("/bin/sh   ", 10);
  EXPECT_EQ(strset(pw, "pw_shell", shell, 10), 0);
  FChar wide(20), narrow(4);
  fint4 ilen = 0;
  EXPECT_EQ(strget(pw, "pw_shell", wide, &ilen), 0);
  EXPECT_EQ(ilen, 7);
  // The rest of the caller's variable is filled with blanks, here 13 after the 7 characters.
  EXPECT_EQ(wide.str(), "/bin/sh" + std::string(13, ' '));
  errno = 0;
  // A short variable gets what fits together with code 129, but ILEN still reports the full 7, so
  // the caller can learn how much room is needed.
  EXPECT_EQ(strget(pw, "pw_shell", narrow, &ilen), 129);
  EXPECT_EQ(narrow.str(), "/bin");
  EXPECT_EQ(ilen, 7);
  EXPECT_EQ(errno, ERANGE);
  // Only ILEN characters count; replacing a string releases the old one.
  FChar dir("/home/someone");
  // Five characters of "/home/someone" are "/home"; the declared length of the variable does not
  // matter.
  EXPECT_EQ(strset(pw, "pw_dir", dir, 5), 0);
  EXPECT_EQ(strget(pw, "pw_dir", wide, &ilen), 0);
  EXPECT_EQ(wide.trimmed(), "/home");
  // A length of 0 is valid and stores an empty string over the old one.
  EXPECT_EQ(strset(pw, "pw_dir", dir, 0), 0);
  EXPECT_EQ(strget(pw, "pw_dir", wide, &ilen), 0);
  EXPECT_EQ(ilen, 0);
  // A null string reads as empty.
  EXPECT_EQ(strget(pw, "pw_name", wide, &ilen), 0);
  EXPECT_EQ(ilen, 0);
  EXPECT_EQ(wide.str(), std::string(20, ' '));
  fint4 e = -7;
  // At this point the record holds a shell, an emptied directory and a name that was never set;
  // freeing must cope with all three.
  pxfstructfree_(&pw, &e);
  EXPECT_EQ(e, 0);
}

TEST_F(Accessors, StrsetChecksIlenBeforeTheHandle) {
  FChar v(std::string(10, 'x'));
  fint4 st = create("stat"), pw = create("passwd");
  // The order of the checks is visible because 22 wins every time: with a valid ILEN, handle 0
  // would give 127 and the stat record 126. The text has 10 characters, so 11 and -1 lie just
  // outside the permitted range.
  for (fint4 h : {0, pw, st}) {
    for (fint4 ilen : {11, -1}) {
      errno = 0;
      EXPECT_EQ(strset(h, "pw_name", v, ilen), 22) << h << ' ' << ilen;
      EXPECT_EQ(errno, EINVAL);
    }
  }
  // The refused calls must not have stored any part of the text.
  EXPECT_EQ(str(pw, "pw_name"), "");
  EXPECT_EQ(strset(st, "st_mode", v, 10), 126);  // an integer component
  fint4 ilen = 0;
  EXPECT_EQ(strget(st, "st_mode", v, &ilen), 126);
}

TEST_F(Accessors, ControlCharacterArray) {
  fint4 t = create("termios");
  FChar cc("c_cc");
  fint4 in[40], out[40];
  // Each value tells its position, so out[31] must be 131, from the 32nd element.
  for (int i = 0; i < 40; ++i) in[i] = 100 + i;
  fint4 n = 40, e = -7;
  // Asking for 40 elements stores the first 32 and returns 125. The setter leaves the count alone,
  // while the getter below lowers it to the number delivered.
  pxfaintset_(&t, cc.data(), in, &n, &e, cc.len());
  EXPECT_EQ(e, 125);
  EXPECT_EQ(n, 40);  // left as given
  for (int i = 0; i < 40; ++i) out[i] = -1;
  n = 40;
  errno = 0;
  pxfaintget_(&t, cc.data(), out, &n, &e, cc.len());
  EXPECT_EQ(e, 125);
  EXPECT_EQ(n, 32);
  // Here 125 only says that fewer elements were delivered than asked for, and errno stays
  // untouched.
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(out[31], 131);
  EXPECT_EQ(out[32], -1);
  // A count of 0 succeeds and must not write even the first element.
  n = 0;
  out[0] = -1;
  pxfaintget_(&t, cc.data(), out, &n, &e, cc.len());
  EXPECT_EQ(e, 0);
  EXPECT_EQ(out[0], -1);
  // The INTEGER(8) forms: sign-extended out, low 32 bits in.
  fint8 big[2] = {(1LL << 32) + 7, -2}, got[2] = {0, 0};
  n = 2;
  // (1LL << 32) + 7 loses its upper half and comes back as 7 without an error. This differs from
  // pxfint8set_, which refuses such a value with 34.
  pxfaint8set_(&t, cc.data(), big, &n, &e, cc.len());
  EXPECT_EQ(e, 0);
  pxfaint8get_(&t, cc.data(), got, &n, &e, cc.len());
  EXPECT_EQ(got[0], 7);
  EXPECT_EQ(got[1], -2);
  // Elements are numbered from 1 to 32, so 0 and 33 are the nearest misses. A failed read leaves
  // the caller's 9 in place, unlike the INTEGER(4) getter above, which stores 0.
  for (fint4 index : {0, 33, -1}) {
    fint4 v = 9;
    pxfeintget_(&t, cc.data(), &index, &v, &e, cc.len());
    EXPECT_EQ(e, 125) << index;
    EXPECT_EQ(v, 9);
    pxfeintset_(&t, cc.data(), &index, &v, &e, cc.len());
    EXPECT_EQ(e, 125) << index;
  }
  // The last valid index, with a value that would come back as -1 if an element were kept as a
  // signed byte.
  fint4 index = 32, v = 255;
  pxfeintset_(&t, cc.data(), &index, &v, &e, cc.len());
  EXPECT_EQ(e, 0);
  v = 0;
  pxfeintget_(&t, cc.data(), &index, &v, &e, cc.len());
  EXPECT_EQ(v, 255);
  FChar flag("c_lflag");
  // c_lflag belongs to the same record but is a single integer, so the element routine refuses the
  // name.
  pxfeintget_(&t, flag.data(), &index, &v, &e, flag.len());
  EXPECT_EQ(e, 126);
}

TEST_F(Accessors, GroupMembers) {
  fint4 g = create("group"), pw = create("passwd");
  FChar comp("gr_mem"), v(8);
  fint4 ilen = 0, e = -7, index = 1;
  errno = 0;
  pxfestrget_(&pw, comp.data(), &index, v.data(), &ilen, &e, comp.len(), v.len());
  // A record of the wrong type gives 22 here, not the 126 of the other accessors.
  EXPECT_EQ(e, 22);
  pxfestrget_(&g, comp.data(), &index, v.data(), &ilen, &e, comp.len(), v.len());
  EXPECT_EQ(e, 125);  // no members yet
  EXPECT_EQ(errno, EINVAL);
  fint4 zero = 0;
  pxfestrget_(&zero, comp.data(), &index, v.data(), &ilen, &e, comp.len(), v.len());
  EXPECT_EQ(e, 127);
  // Two members: each by its number, none past the count.
  const fint4 pair = foreign_group("pair", 7, {"ann", "bob"});
  EXPECT_EQ(members(pair), (std::vector<std::string>{"ann", "bob"}));
  // With two members, 3 is the first number past the end, and numbering starts at 1, so 0 is
  // refused too.
  for (fint4 past : {3, 0, -1}) {
    errno = 0;
    pxfestrget_(&pair, comp.data(), &past, v.data(), &ilen, &e, comp.len(), v.len());
    EXPECT_EQ(e, 125) << past;
    EXPECT_EQ(errno, EINVAL) << past;
  }
  release(pair);
}

TEST_F(Accessors, RoutinesThatAcceptNoComponent) {
  // They read nothing but IERROR: null everywhere else must be safe.
  fint4 e = 0;
  // Clears both error variables after each call, so a routine that sets neither cannot pass on
  // what the one before it left.
  auto check = [&](const char *name) {
    EXPECT_EQ(e, 126) << name;
    EXPECT_EQ(errno, EINVAL) << name;
    e = 0;
    errno = 0;
  };
  // The comma operator completes the call before check looks at e, which keeps each routine on one
  // line with its name.
  pxfrealget_(nullptr, nullptr, nullptr, &e, 0), check("realget");
  pxfrealset_(nullptr, nullptr, nullptr, &e, 0), check("realset");
  pxfdblget_(nullptr, nullptr, nullptr, &e, 0), check("dblget");
  pxfdblset_(nullptr, nullptr, nullptr, &e, 0), check("dblset");
  pxflgclget_(nullptr, nullptr, nullptr, &e, 0), check("lgclget");
  pxflgclset_(nullptr, nullptr, nullptr, &e, 0), check("lgclset");
  // The character routines take one more length at the end, for the value as well as for the
  // component name.
  pxfcharget_(nullptr, nullptr, nullptr, &e, 0, 0), check("charget");
  pxfcharset_(nullptr, nullptr, nullptr, &e, 0, 0), check("charset");
  pxfarealget_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("arealget");
  pxfarealset_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("arealset");
  pxferealget_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("erealget");
  pxferealset_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("erealset");
  pxfadblget_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("adblget");
  pxfadblset_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("adblset");
  pxfedblget_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("edblget");
  pxfedblset_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("edblset");
  pxfalgclget_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("algclget");
  pxfalgclset_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("algclset");
  pxfelgclget_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("elgclget");
  pxfelgclset_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("elgclset");
  pxfacharget_(nullptr, nullptr, nullptr, nullptr, &e, 0, 0), check("acharget");
  pxfacharset_(nullptr, nullptr, nullptr, nullptr, &e, 0, 0), check("acharset");
  pxfecharget_(nullptr, nullptr, nullptr, nullptr, &e, 0, 0), check("echarget");
  pxfecharset_(nullptr, nullptr, nullptr, nullptr, &e, 0, 0), check("echarset");
  // Only the element forms of INTEGER(8) are refused; the whole-array forms work, as
  // ControlCharacterArray shows.
  pxfeint8get_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("eint8get");
  pxfeint8set_(nullptr, nullptr, nullptr, nullptr, &e, 0), check("eint8set");
  pxfastrget_(nullptr, nullptr, nullptr, nullptr, nullptr, &e, 0, 0), check("astrget");
  pxfastrset_(nullptr, nullptr, nullptr, nullptr, nullptr, &e, 0, 0), check("astrset");
  // Group members can be read one by one with pxfestrget_, but there is no component this setter
  // accepts.
  pxfestrset_(nullptr, nullptr, nullptr, nullptr, nullptr, &e, 0, 0), check("estrset");
}

}  // namespace

// One CHARACTER variable, rewritten between calls, names a different
// component each time, and the same argument on a record of another type
// names nothing: remembered lookups must follow the characters and the type.
TEST_F(Accessors, ReusedNameVariableFollowsItsContents) {
  const fint4 st = create("stat"), tm = create("tms"), gr = create("group");
  ASSERT_EQ(intset(st, "st_mode", 0100644), 0);
  ASSERT_EQ(intset(st, "st_uid", 77), 0);
  ASSERT_EQ(intset(tm, "tms_utime", 5), 0);
  ASSERT_EQ(intset(gr, "gr_gid", 9), 0);
  struct Case {
    fint4 handle;
    const char *name;  // written into the same 24-character variable
    fint4 ierror, value;
  } cases[] = {
      {st, "st_mode", 0, 0100644}, {st, "st_uid", 0, 77},          {st, "ST_MODE", 0, 0100644},
      {st, "st_mod", 126, -1},     {st, "st_mode x", 0, 0100644},  {tm, "st_mode", 126, -1},
      {tm, "tms_utime", 0, 5},     {st, "tms_utime", 126, -1},     {gr, "gr_gid", 0, 9},
      {st, "st_uid", 0, 77},       {st, "st_modest_mode", 126, -1}, {st, "", 126, -1},
  };
  char name[24];
  for (const Case &c : cases) {
    memset(name, ' ', sizeof name);
    memcpy(name, c.name, strlen(c.name));
    for (int twice = 0; twice < 2; ++twice) {
      fint4 h = c.handle, v = -1, e = -7;
      pxfintget_(&h, name, &v, &e, sizeof name);
      EXPECT_EQ(e, c.ierror) << c.name;
      EXPECT_EQ(v, c.value) << c.name;
    }
  }
  // A structure type name read through one variable the same way.
  fint4 h = 0, e = -7;
  for (const char *type : {"stat", "tms", "Stat", "sta"}) {
    memset(name, ' ', sizeof name);
    memcpy(name, type, strlen(type));
    pxfstructcreate_(name, &h, &e, sizeof name);
    EXPECT_EQ(e, strcmp(type, "sta") == 0 ? 126 : 0) << type;
    if (e == 0) {
      fint4 v = 0;
      EXPECT_EQ(intget(h, type[0] == 't' ? "tms_utime" : "st_mode", &v), 0) << type;
      release(h);
    }
  }
}
