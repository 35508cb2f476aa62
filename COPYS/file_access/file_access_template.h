// The program that every file-access module is, given its file and its declaration.
#pragma once

#include "COPYS/file_access/module_file.h"
#include "COPYS/frame/program.h"

namespace treasury {

namespace detail {

template <class File, const ModuleDeclaration& DECLARATION>
struct FileAccessTemplate {
  template <class Record, class... KeyBuffers>
  class Program {
   public:
    virtual ~Program() = default;

    void run(CommonArea& common_area, OperationCode& operation_code, Record& record_area,
             KeyBuffers&... key_buffers, StatusCode& status_code, KeyNumber& key_number,
             OpenModeCode& open_mode) {
      FileRequest request{common_area,
                          {operation_code, status_code, key_number, open_mode},
                          bytes_of(record_area),
                          bytes_of(record_area)};
      (key_dispatch(request, key_buffers), ...);
      serve(request, record_area);
    }

   protected:
    /// A module with behaviour of its own overrides this.
    virtual void serve(const FileRequest& request, Record& /*record*/) {
      file().audited(request, [&] { file().serve(request); });
    }

    ModuleFile& file() { return file_; }

   private:
    static_assert(DECLARATION.key_0.length >= 1 && DECLARATION.key_0.length <= sizeof(Record));

    template <class Key>
    static void key_dispatch(FileRequest& request, Key& key_buffer) {
      static constexpr KeyNumber NUMBER = Key::KEY_NUMBER;
      if (Key::KEY_NUMBER > 0 && request.items.key_number == NUMBER) {
        request.key_buffer = bytes_of(key_buffer);
        request.has_own_key_buffer = true;
      }
    }

    ModuleFile file_{File::MODULE, DECLARATION};
  };
};

}  // namespace detail

/// `File` gives the module's name, record and key buffers (see records/file_access_call.h).
template <class File, const ModuleDeclaration& DECLARATION>
using FileAccessModule =
    typename File::template Apply<detail::FileAccessTemplate<File, DECLARATION>::template Program>;

}  // namespace treasury
