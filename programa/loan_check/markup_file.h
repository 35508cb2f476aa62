// The report-markup file of a loan check: six header records, then one record for each line.
#pragma once

#include "COPYS/check_printing/check_printer.h"
#include "COPYS/frame/file_placement.h"
#include "platform/file_handler.h"

namespace treasury {

using MarkupFileName = Text<37>;

/// User, date and time, in the current directory. When an earlier check has that name, the time's
/// digits count on. Blank when no name is free.
MarkupFileName free_markup_file_name(const CommonArea& common_area);

/// Every call makes one, but only a check that goes into it fails with it. It is written under a
/// working name and takes its own only when it is whole, so that the name holds the whole markup or
/// nothing: the print service may read it as soon as it is there.
class CheckMarkupFile final : public ModelDestination {
 public:
  /// Writes the header. The blanks between the words of the request's font name become "|".
  CheckMarkupFile(const CommonArea& common_area, const MarkupFileName& name, PrintRequest& request);

  /// What a check left unfinished, say one whose model could not be read, goes.
  ~CheckMarkupFile();

  CheckMarkupFile(const CheckMarkupFile&) = delete;
  CheckMarkupFile& operator=(const CheckMarkupFile&) = delete;

  /// Leaves the file complete and closed under its name, ready for the end-of-job request.
  void take(CheckRun& run, const CheckLines& lines) override;

  /// The header alone takes the name all the same.
  void dismiss() override { finish(); }

  /// Whether the file holds its name. Until then the name may be another check's.
  bool is_placed() const { return is_placed_; }

 private:
  void write(const Text<500>& record) { is_sound_ = is_sound_ && file_.write(record).ok(); }

  /// Closes the file and gives it its name. False, with the file gone, when it is not whole.
  bool finish();

  FilePlacement placement_;
  LineSequentialFile file_;
  bool is_sound_;
  bool is_finished_ = false;
  bool is_placed_ = false;
};

}  // namespace treasury
