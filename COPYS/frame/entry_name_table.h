// The table of the library's entry names, which the first call of any program registers with the
// run-time. A name that the host has registered before then keeps the host's program: the
// library's programs reach that one under the name, as they would after a later registration.
#pragma once

#include <utility>

#include "platform/runtime.h"

namespace treasury {

class EntryNameTable {
 public:
  /// One name. Each program's source defines its own row, which joins the table when the library
  /// is loaded.
  class Row {
   public:
    Row(const char* name, rt_entry entry, rt_cancel_entry cancel) noexcept
        : name_(name), entry_(entry), cancel_(cancel), next_(std::exchange(first_row, this)) {}

   private:
    friend EntryNameTable;
    const char* name_;
    rt_entry entry_;
    rt_cancel_entry cancel_;
    const Row* next_;
  };

  static void register_once() { [[maybe_unused]] static const bool registered = register_rows(); }

 private:
  static bool register_rows() {
    for (const Row* row = first_row; row != nullptr; row = row->next_) {
      if (rt_resolve(row->name_)->entry != nullptr) continue;
      rt_register(row->name_, row->entry_, row->cancel_, const_cast<char*>(row->name_));
    }
    return true;
  }

  static inline const Row* first_row = nullptr;
};

}  // namespace treasury
