// Gathers the movements of one bank account into a temporary indexed file, which then belongs to
// the caller. The count and the figures cover exactly the records written.
#pragma once

#include <optional>

#include "COPYS/frame/free_file_name.h"
#include "COPYS/frame/processing_program.h"
#include "COPYS/movement_query/query_rows.h"
#include "platform/clock.h"
#include "platform/file_handler.h"
#include "platform/file_module.h"
#include "platform/suite.h"
#include "records/bank_account_record.h"

namespace treasury {

/// The parameters of one query.
struct QueryRequest {
  Text<3> bank_code;
  Text<20> account_number;
  Date from_date;
  std::optional<Date> date_limit;
  Digits<8>& movement_count;
  QueryFileName& query_file_name;
  QueryFigures figures;
};

/// The working data of a query program over one of the two movement files.
template <class MovementFile>
class MovementQuery {
 public:
  void run(CommonArea& common_area, const RunNames& names, const QueryRequest& request) {
    audited_run(common_area, names, request_items_, [&] {
      request.query_file_name = new_file_name(common_area);
      request.movement_count = 0;

      FileModule<MovementFile> movements{common_area};
      gather(common_area, request, movements);

      FileModule<BankAccountFile>{common_area}.close();
      movements.close();
      ok_else_report(common_area, BTR_CLOSE, file_.close());
    });
  }

 private:
  using Movement = typename MovementFile::Record;
  using Record = decltype(query_record_of(Movement{}));

  static constexpr int MOST_MOVEMENTS = 1000;
  static constexpr std::string_view MESSAGE_TOO_MANY_MOVEMENTS = "000003151";

  /// Blank when no name is free, which then shows as a file that cannot be created.
  static QueryFileName new_file_name(const CommonArea& common_area) {
    const std::string_view drive = common_area.data_drive.trimmed();
    const auto name_at = [&](const Time& time) {
      return QueryFileName::joined({drive, drive.empty() ? "" : ":", R"(\keld\tarvendo\temp\)",
                                    file_name_digits(common_area.user_number), time, ".Dat"});
    };
    return free_file_name(now().time, name_at).value_or(QueryFileName{});
  }

  void gather(CommonArea& common_area, const QueryRequest& request,
              FileModule<MovementFile>& movements) {
    auto movement = blank<Movement>();
    movement.company_code = common_area.company_code;
    movement.bank_code = request.bank_code;
    movement.account_number = request.account_number;
    movement.movement_date = request.from_date;
    movement.movement_kind = "0";
    movement.document_number = "0000000000";

    const auto is_of_the_account = [&] {
      return movement.company_code == common_area.company_code &&
             movement.bank_code == request.bank_code &&
             movement.account_number == request.account_number;
    };
    for (Status status = movements.get_greater_or_equal(movement);
         status == BTR_STATUS_SUCCESS && is_of_the_account();
         status = movements.get_next(movement)) {
      const bool is_late = request.date_limit && movement.movement_date > *request.date_limit;
      if (is_late || movement.amount.value() == 0) continue;

      if (request.movement_count.value() == MOST_MOVEMENTS) {
        show_message_and_cancel(common_area, MESSAGE_TOO_MANY_MOVEMENTS);
        return;
      }
      if (!write(common_area, request.query_file_name, query_record_of(movement))) return;
      ++request.movement_count;
      add_to_figures(request.figures, movement);
    }
  }

  /// The first record of a query creates its file.
  bool write(CommonArea& common_area, const QueryFileName& name, Record record) {
    if (!file_.is_open() && !ok_else_report(common_area, BTR_OPEN, file_.open_output(name))) {
      return false;
    }
    record.query_sequence = last_sequence_.value() + 1;
    if (!ok_else_report(common_area, BTR_INSERT, file_.write(record))) return false;
    last_sequence_ = record.query_sequence;
    return true;
  }

  /// Reports a failure of the query file through GUMBR31, which is all the caller is told.
  static bool ok_else_report(CommonArea& common_area, Operation operation,
                             const FileStatus& status) {
    if (!status.ok()) report_error(common_area, "MOVIMIEN", operation, status.as_number());
    return status.ok();
  }

  OdbcLibraryPreload preload_;
  OwnRequestItems request_items_ = blank_request_items();  ///< Kept from run to run.
  IndexedFile<Record, sizeof(QuerySequence)> file_;
  QuerySequence last_sequence_;
};

}  // namespace treasury
