// The look-ups of the journal listing. A name that cannot be read is replaced by its code.
#pragma once

#include "COPYS/look_up/look_up.h"
#include "records/journal_record.h"
#include "records/sector_destination_record.h"
#include "records/voucher_counter_record.h"

namespace treasury::journal_listing {

class ListingNames {
 public:
  explicit ListingNames(CommonArea& common_area) : common_area_(common_area) {}

  bool account_exists(const JournalRecord& entry) {
    auto account = ledger_account_preset(entry.company_code, entry.ledger_account_number, "");
    return accounts_.get_equal(account) == BTR_STATUS_SUCCESS;
  }

  /// The name of `office_code`, one of the entry's two. Blank for an entry without an office.
  Text<25> office_name(const JournalRecord& entry, const Text<3>& office_code) {
    if (entry.office_code == ENTRY_WITHOUT_OFFICE) return {};
    auto office = office_preset(entry.company_code, office_code, entry.office_code);
    read_or_keep(offices_, office);
    return office.office_name;
  }

  Text<18> voucher_type_name(const JournalRecord& entry) {
    auto counter = blank<VoucherCounterRecord>();
    const VoucherTypeKey key{entry.company_code, entry.voucher_type};
    if (counters_.get_equal(counter, key) != BTR_STATUS_SUCCESS) return entry.voucher_type;
    return counter.voucher_type_name;
  }

  Text<20> currency_name(const JournalRecord& entry) {
    if (entry.currency_code == NATIONAL_CURRENCY) return common_area_.national_currency_name;
    auto currency = currency_preset(entry.company_code, entry.currency_code, entry.currency_code);
    read_or_keep(currencies_, currency);
    return currency.currency_name;
  }

  /// Blank when it cannot be read: the heading shows both codes anyway.
  Text<30> sector_destination_name(const JournalRecord& entry) {
    auto pair = blank<SectorDestinationRecord>();
    pair.company_code = entry.company_code;
    pair.sector_code = entry.sector_code;
    pair.destination_code = entry.destination_code;
    read_or_keep(sectors_, pair);
    return pair.name;
  }

  void close_account_module() { accounts_.close(); }

  void close_heading_modules() {
    counters_.close();
    currencies_.close();
    sectors_.close();
    offices_.close();
  }

 private:
  CommonArea& common_area_;
  FileModule<LedgerAccountFile> accounts_{common_area_};
  FileModule<VoucherCounterFile> counters_{common_area_};
  FileModule<CurrencyFile> currencies_{common_area_};
  FileModule<SectorDestinationFile> sectors_{common_area_};
  FileModule<OfficeFile> offices_{common_area_};
};

}  // namespace treasury::journal_listing
