// The data file of one file-access module: how it is located, created, opened and closed, and how
// a request is performed on it. The file opens in the mode of the first request that finds it
// closed, and stays so until a close request.
#pragma once

#include "COPYS/file_access/catalogue.h"
#include "COPYS/file_access/current_record.h"
#include "COPYS/file_access/file_request.h"
#include "COPYS/file_access/module_declaration.h"
#include "platform/record_manager.h"

namespace treasury {

class ModuleFile {
 public:
  ModuleFile(std::string_view module_name, const ModuleDeclaration& declaration);

  /// Serves one request between the start and the writing of its audit record. A request for an
  /// operation that no caller has cause to send a module is refused there, before any call.
  template <class Service>
  void audited(const FileRequest& request, Service&& serve) {
    AuditRecord audit_record = start_audit_record(request);
    if (is_served(request)) {
      serve();
    } else {
      refuse(request);
    }
    access_module_exit(request, audit_record);
  }

  /// Closes the file or performs the operation, as the request asks.
  void serve(const FileRequest& request);

  /// Performs the operation by the status rules, and answers in the request's status.
  Status key_access_block(const FileRequest& request);

  /// Opens the file unless it is open or there is no such file, and answers whether the request
  /// goes on: success for either, as the record manager then answers a missing file as not open.
  /// Any other status has ended the request.
  Status open_unless_missing(const FileRequest& request, Creation creation);

  /// The path of the last Open.
  const FilePath& data_file_name() const { return data_file_name_; }

  const Label& label() const { return label_; }

 private:
  static bool is_served(const FileRequest& request);
  void refuse(const FileRequest& request) const;
  AuditRecord start_audit_record(const FileRequest& request) const;
  void access_module_exit(const FileRequest& request, AuditRecord& audit_record);

  Status send_until_settled(const FileRequest& request);
  Status send(const FileRequest& request);
  bool retries_lock(const FileRequest& request, Digits<4>& lock_retry_count);
  bool overrides_conflict(const FileRequest& request);
  void text_field_cleaning(const FileRequest& request) const;

  FileLocation locate(const FileRequest& request) const;
  /// Whether the open first has the file created in the place of any file at its path.
  bool is_made_afresh(const FileRequest& request, Creation creation) const;
  /// Whether the open asks whether the file exists, and has it created where it is missing.
  static bool is_created_when_missing(const FileRequest& request, Creation creation);
  Status open(const FileRequest& request, const FileLocation& location);
  bool create(CommonArea& common_area, Creation creation, const FileLocation& location,
              CreateMode mode);
  Status data_file_close(CommonArea& common_area);
  void close_request(const FileRequest& request);
  void report(CommonArea& common_area, Operation operation, Status status) const;

  const ModuleDeclaration& declaration_;
  Label module_name_;
  Label label_;
  FilePath data_file_name_ = FilePath::filled('\0');
  NamedProgram creator_;
  KeyedFile file_;
  /// Decides whether an accelerated open creates the file afresh: not while it was only lost.
  bool opened_since_close_request_ = false;
  CurrentRecord current_record_;
};

}  // namespace treasury
