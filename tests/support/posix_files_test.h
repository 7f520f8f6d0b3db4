// SPDX-License-Identifier: MIT
// Test helpers of the PXF file, directory and descriptor suites: a
// structure record for the length of a test, read through the accessors.
#pragma once

#include <kavmor.h>
#include <string.h>

#include <string>

namespace kvtest {

class PxfRecord {
 public:
  explicit PxfRecord(const char *type) {
    fint4 ierror = -1;
    pxfstructcreate_(type, &handle_, &ierror, static_cast<fchar_len>(strlen(type)));
    if (ierror != 0) handle_ = 0;
  }
  ~PxfRecord() {
    fint4 ierror;
    if (handle_ != 0) pxfstructfree_(&handle_, &ierror);
  }
  PxfRecord(const PxfRecord &) = delete;
  PxfRecord &operator=(const PxfRecord &) = delete;

  const fint4 *handle() const { return &handle_; }
  fint4 value() const { return handle_; }

  // Component values; ierror receives the accessor's IERROR when given.
  fint4 i4(const char *comp, fint4 *ierror = nullptr) {
    fint4 v = 0, e = 0;
    pxfintget_(&handle_, comp, &v, &e, static_cast<fchar_len>(strlen(comp)));
    if (ierror) *ierror = e;
    return v;
  }
  fint8 i8(const char *comp, fint4 *ierror = nullptr) {
    fint8 v = 0;
    fint4 e = 0;
    pxfint8get_(&handle_, comp, &v, &e, static_cast<fchar_len>(strlen(comp)));
    if (ierror) *ierror = e;
    return v;
  }
  void set_i4(const char *comp, fint4 v) {
    fint4 e = 0;
    pxfintset_(&handle_, comp, &v, &e, static_cast<fchar_len>(strlen(comp)));
  }
  void set_i8(const char *comp, fint8 v) {
    fint4 e = 0;
    pxfint8set_(&handle_, comp, &v, &e, static_cast<fchar_len>(strlen(comp)));
  }
  std::string str(const char *comp) {
    char buf[300];
    fint4 len = 0, e = 0;
    pxfstrget_(&handle_, comp, buf, &len, &e, static_cast<fchar_len>(strlen(comp)), sizeof buf);
    return e == 0 ? std::string(buf, static_cast<size_t>(len)) : "<error>";
  }

 private:
  fint4 handle_ = 0;
};

}  // namespace kvtest
