// The report-markup file of a loan check: six header records, then one record for each line.
#pragma once

#include "COPYS/check_printing/check_printer.h"
#include "platform/file_handler.h"

namespace treasury {

using MarkupFileName = Text<37>;

/// User, date and time, in the current directory. When an earlier check has that name, the time's
/// digits count on. Blank when no name is free.
MarkupFileName free_markup_file_name(const CommonArea& common_area);

/// Every call makes one, but only a check that goes into it fails with it.
class CheckMarkupFile final : public ModelDestination {
 public:
  /// Writes the header. The blanks between the words of the request's font name become "|".
  CheckMarkupFile(const MarkupFileName& name, PrintRequest& request);

  /// Leaves the file complete and closed, ready for the end-of-job request.
  void take(CheckRun& run, const CheckLines& lines) override;

  void dismiss() override { file_.close(); }

 private:
  void write(const Text<500>& record) { is_sound_ = is_sound_ && file_.write(record).ok(); }

  LineSequentialFile file_;
  bool is_sound_;
};

}  // namespace treasury
