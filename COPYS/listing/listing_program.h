// The frame of the programs that list one file's records for a range of dates.
#pragma once

#include "COPYS/frame/processing_program.h"
#include "COPYS/listing/listing_pages.h"

namespace treasury {

/// What a listing answers to a record.
enum class Reading { GOES_ON, ENDS };

/// `Listing` is one run, made from the common area, the range and the pages. It provides:
///
///   FORM                             its ListingForm
///   Record                           what it reads
///   Status read_first(Record&)       positions on the start of the range
///   Status read_next(Record&)
///   Reading take(const Record&)      prints the record or passes over it
///   void close_modules()
///
/// No listing stops at a later company: the caller's only says where the reading starts.
template <class Listing>
class ListingProgram {
 public:
  void run(CommonArea& common_area, const Date& date_from, const Date& date_to) {
    const DateRange range{date_from, date_to};
    audited_run(common_area, Listing::FORM.names, request_items_, [&] {
      writer_.open_spool_job(common_area, Listing::FORM.spool);
      ListingPages pages{common_area, Listing::FORM, range, writer_, listing_page_number_};
      Listing listing{common_area, range, pages};
      // After a failed read the last group may be incomplete, so it gets no count.
      if (read_to_the_end(listing)) pages.print_group_count();
      writer_.close_spool_job();
      writer_.close_spool_files();
      listing.close_modules();
    });
  }

 private:
  static bool read_to_the_end(Listing& listing) {
    auto record = blank<typename Listing::Record>();
    Status status = listing.read_first(record);
    for (; status == BTR_STATUS_SUCCESS; status = listing.read_next(record)) {
      if (listing.take(record) == Reading::ENDS) return true;
    }
    return status == BTR_STATUS_END_OF_FILE;
  }

  OdbcLibraryPreload preload_;
  OwnRequestItems request_items_ = blank_request_items();  ///< Kept from run to run.
  ReportWriter writer_;
  PageNumber listing_page_number_;  ///< Starts again only when the program is cancelled.
};

}  // namespace treasury
