// The interceptors behind the tests' spies and faults.
#include "tests/support/interception.h"

#include <algorithm>

#include "records/catalogue_record.h"
#include "records/file_access_call.h"

namespace treasury::test {
namespace {

using OpenFiles = std::vector<std::pair<const void*, std::string>>;

/// The name noted for a position block or a control block.
std::string& name_of(OpenFiles& files, const void* block) {
  // Blocks are told apart by address, and an unknown one is added with an empty name. The
  // reference holds until the next addition, which may move the strings.
  const auto found = std::ranges::find(files, block, &OpenFiles::value_type::first);
  return found != files.end() ? found->second : files.emplace_back(block, "").second;
}

std::string describe(std::string_view name, const Call& call) {
  std::string entry{name};
  if (name == "_BTRV") return entry + ' ' + std::to_string(call.at<Binary16>(0).value());
  // A file-access module is recognised by its shape: five or more arguments, the second as long as
  // an operation code. The count is tested first because text(1) needs that argument to exist.
  if (call.arguments.size() >= 5 && call.text(1).size() == sizeof(OperationCode)) {
    return entry + ' ' + std::to_string(call.at<OperationCode>(1).value());
  }
  return entry;
}

}  // namespace

// The call goes to the displaced program directly. Going by name would reach the interceptor again
// and recurse without end.
void Call::forward() {
  return_code =
      rt_call_resolved(&program, static_cast<std::int32_t>(arguments.size()), arguments.data());
}

// The displaced program is copied, since registering changes what the resolved pointer leads to.
// The object's own address becomes the context, so it must stay where it is while registered.
Interceptor::Interceptor(const char* name, std::function<void(Call&)> on_call,
                         std::function<void()> on_cancel)
    : displaced_(*rt_resolve(name)),
      on_call_(std::move(on_call)),
      on_cancel_(std::move(on_cancel)) {
  const auto entry = [](void* context, std::int32_t count, const rt_argument* arguments) {
    const auto& self = *static_cast<Interceptor*>(context);
    // The return code stays 0 unless the handler sets it or forwards the call.
    Call call{{arguments, static_cast<std::size_t>(count)}, self.displaced_};
    self.on_call_(call);
    return call.return_code;
  };
  const auto cancel = [](void* context) {
    const auto& self = *static_cast<Interceptor*>(context);
    if (self.on_cancel_) self.on_cancel_();
    return self.displaced_.cancel ? self.displaced_.cancel(self.displaced_.context) : 0;
  };
  rt_register(name, entry, cancel, this);
}

Interceptor::~Interceptor() {
  // Interceptors of one name must end in the reverse order of their making, because each puts back
  // what it found.
  rt_register(displaced_.name, displaced_.entry, displaced_.cancel, displaced_.context);
}

RecordManagerFaults::RecordManagerFaults(std::function<Status(const RecordManagerCall&)> decide)
    : decide_(std::move(decide)),
      catalogue_(CatalogueFile::MODULE,
                 [this](Call& call) {
                   // Record-manager calls made while the catalogue module runs see this flag and
                   // pass without a decision.
                   in_catalogue_ = true;
                   call.forward();
                   in_catalogue_ = false;
                 }),
      record_manager_("_BTRV", [this](Call& call) {
        if (in_catalogue_) return call.forward();
        const Operation operation = call.at<Binary<Operation>>(0).value();
        std::string& noted = name_of(open_files_, call.arguments[2].data);
        // Open and create carry the file name. Later operations are matched to it by their
        // position block.
        if (operation == BTR_OPEN || operation == BTR_CREATE) {
          noted = without_trailing_blanks(call.text(5));
        }
        // A copy, because `decide` may call the record manager itself and so make the list of
        // names grow.
        const std::string file = noted;
        const Status status = decide_({operation, call.at<SignedBinary16>(6).value(), file, call});
        if (status == BTR_STATUS_SUCCESS) return call.forward();
        call.at<Binary<Status>>(1) = status;
      }) {}

FileHandlerFaults::FileHandlerFaults(Decision decide)
    : decide_(std::move(decide)), file_handler_("EXTFH", [this](Call& call) {
        const auto& code = call.at<std::array<unsigned char, 2>>(0);
        // The high byte comes first: bytes 1 and 2 give 258.
        const unsigned operation = code[0] << 8U | code[1];
        auto& control = call.at<rt_file_control>(1);
        std::string& noted = name_of(open_files_, &control);
        if (control.name != nullptr) {
          noted = without_trailing_blanks({control.name, control.name_size});
        }
        const std::string_view status = decide_(operation, std::string{noted});
        // A close that fails still lets go of the file.
        if (status.empty() || operation == RT_FILE_CLOSE) call.forward();
        // Written after any forwarded close, so the injected status replaces the handler's own. An
        // empty one copies nothing.
        status.copy(control.status, sizeof control.status);
      }) {}

CallLog::CallLog(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    // A list leaves its elements in place as it grows, which the registered addresses rely on.
    interceptors_.emplace_back(
        name,
        [this, name](Call& call) {
          // Depth is 0 only for an outermost call. Nested calls raise and lower it without leaving
          // an entry.
          if (depth_++ == 0) entries_.push_back(describe(name, call));
          call.forward();
          --depth_;
        },
        [this, name] {
          if (depth_ == 0) entries_.push_back(std::string{"cancel "} + name);
        });
  }
}

}  // namespace treasury::test
