// The journal listing's groups: their breaks, their totals and the check on voucher numbers.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "COPYS/frame/processing_program.h"
#include "programa/journal_listing/listing_names.h"
#include "programa/journal_listing/listing_page.h"

namespace treasury::journal_listing {

/// The groups, from the innermost.
enum class Level { VOUCHER, VOUCHER_TYPE, DATE, SECTOR, OFFICE, CURRENCY };

/// The totals, in the order in which they are printed.
enum Total {
  VOUCHER_TOTAL,
  VOUCHER_TYPE_TOTAL,
  SECTOR_DESTINATION_TOTAL,
  DATE_TOTAL,
  ORIGIN_TOTAL,
  OFFICE_TOTAL,
  GENERAL_TOTAL,
  TOTAL_COUNT
};

struct ListingOptions {
  using OfficeField = Text<3> JournalRecord::*;

  OfficeField grouping_office;
  OfficeField named_office;

  /// Lists only the vouchers that do not balance or whose last account is not in the ledger.
  bool checks_consistency;
};

/// One run's listing.
class Listing {
 public:
  Listing(CommonArea& common_area, RunOutcome& outcome, ListingPage& page, ListingNames& names,
          const ListingOptions& options)
      : common_area_(common_area),
        outcome_(outcome),
        page_(page),
        names_(names),
        options_(options) {}

  /// The entries are of one company and come grouped by `Level`. An amount that is not a number
  /// flags the run, and is marked in place of every sum that it went into.
  void add(const JournalRecord& entry);

  /// Prints the totals of the groups that are still open.
  void finish() { close_groups(Level::CURRENCY); }

 private:
  std::optional<Level> break_before(const JournalRecord& entry) const;
  void open_groups(Level outermost, const JournalRecord& entry);
  void list_entry(const JournalRecord& entry);
  void voucher_gap_check(const JournalRecord& entry);

  void close_groups(Level outermost);
  void close_voucher(const Sums& sums);
  void print_outer_total(Total total, const Sums& sums);

  CommonArea& common_area_;
  RunOutcome& outcome_;
  ListingPage& page_;
  ListingNames& names_;
  ListingOptions options_;

  bool has_entries_ = false;
  JournalRecord last_entry_;
  bool last_account_exists_ = false;
  Text<18> voucher_type_name_;
  std::array<Sums, TOTAL_COUNT> sums_;

  /// In a consistency check, the voucher's lines until it is known whether they are printed.
  std::vector<EntryLine> held_lines_;
};

}  // namespace treasury::journal_listing
