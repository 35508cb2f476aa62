// VORPT59A: exports the new cards of one group to a text file, and counts them in the day's control
// record. When it returns, each card is either marked and in a complete export file, or waiting
// and in none; where even that cannot be had, the message names the files and cards to look at.
//
// The cards' lines are gathered before the first mark, and a card is marked only where it still
// waits when the mark is written, so that two stations never export one card. With transactions,
// the marks, the control record and their notices are committed together once the export is whole
// under its waiting name, which it leaves for its own name right after; a run that dies before the
// commit has marked nothing. Without them, the marks are undone one by one. What a run cut short
// leaves under the waiting name, the next run of the export on the station puts in place or
// removes, as the marks tell, and it sets back the cards that the run's lines list and that still
// hold the station's mark.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "COPYS/frame/processing_program.h"
#include "COPYS/frame/program.h"
#include "COPYS/integration/notice_writer.h"
#include "platform/clock.h"
#include "platform/file_module.h"
#include "platform/transaction.h"
#include "programa/card_export/card_marks.h"
#include "programa/card_export/direct_file.h"
#include "programa/card_export/export_files.h"
#include "programa/card_export/export_line.h"
#include "records/card_export_control_record.h"

namespace treasury {
namespace {

/// As many as the header can count.
constexpr std::size_t MOST_CARDS = 999'999;

constexpr std::string_view ADDRESS_NOT_READ = "Error al leer domicilio de entrega";
constexpr std::string_view CONTROL_NOT_READ = "Error al leer control de exportaciones";
constexpr std::string_view CONTROL_NOT_WRITTEN = "Error al grabar control de exportaciones";
constexpr std::string_view CARD_NOT_READ = "Error al leer una tarjeta";
constexpr std::string_view CLIENT_NOT_READ = "Error al leer cliente de una tarjeta";
constexpr std::string_view CARD_NOT_MARKED = "Error al marcar una tarjeta como exportada";
constexpr std::string_view TEMPORARY_NOT_REMOVED = "No se ha podido borrar archivo temporal";
constexpr std::string_view CARD_NOT_SET_BACK = "Error al desmarcar una tarjeta";
constexpr std::string_view TOO_MANY_CARDS = "Quedan tarjetas por exportar";
constexpr std::string_view NOT_BEGUN = "No se ha podido iniciar la transacci\xF3n";
constexpr std::string_view NOT_COMMITTED = "No se ha podido confirmar la exportaci\xF3n";
constexpr std::string_view NOT_ABORTED = ". No se ha podido anular la transacci\xF3n";
constexpr std::string_view CARDS_LEFT_MARKED = ". Quedan tarjetas marcadas sin exportar: ";
constexpr std::string_view CARDS_WITHOUT_LINE =
    ". Quedan tarjetas marcadas sin l\xEDnea guardada: ";

/// One run. The card and control files stay open in their modules, and in the program for the
/// marks and the control record's updates.
class ExportRun {
 public:
  ExportRun(CommonArea& common_area, NoticeWriter& notices, KeyedFile& card_file,
            KeyedFile& control_file, const Text<3>& card_group_code)
      : common_area_(common_area),
        notices_(notices),
        card_group_(Text<4>::joined({"0", card_group_code})),
        marks_(common_area, card_file),
        control_records_(common_area, control_file, CardExportControlFile::MODULE,
                         CardExportControlFile::FIXED_PATH, sizeof(CardExportControlRecord)) {}

  void export_new_cards(const Digits<12>& header_reference_number) {
    const auto address = read_delivery_address(common_area_);
    if (!address) return outcome_.fail(ADDRESS_NOT_READ);

    // What an earlier run left is settled in the transaction, which does not begin while one that
    // could not be aborted holds that run's marks.
    if (!read_export_control() || !begin_transaction()) return;
    if (settle_earlier_export() && files_.create_temporary_file()) {
      take_cards(*address);
      export_cards(header_reference_number);
    } else {
      transaction_.abort_transaction();
    }
    files_.remove_temporary_file();
  }

 private:
  enum class Commit { MADE, NOT_MADE, UNKNOWN };

  struct MarkedCard {
    Text<16> card_number;
    ChangeStampA stamp;  ///< This run's mark.
    std::size_t line;    ///< Its line's place among those of the temporary file.
  };

  void export_cards(const Digits<12>& header_reference_number) {
    const bool exported = deliver(header_reference_number) && write_export_control();
    switch (exported ? commit() : Commit::NOT_MADE) {
      case Commit::MADE:
        if (!files_.remove_gathered_lines()) {
          outcome_.fail(TEMPORARY_NOT_REMOVED);
          return files_.name_waiting_export();
        }
        switch (files_.put_export_in_place()) {
          case ExportFiles::Placement::PLACED:
            return;
          case ExportFiles::Placement::WAITING:
            return take_committed_marks_back();
          case ExportFiles::Placement::UNKNOWN:
            return files_.name_waiting_export();
        }
        return;
      case Commit::NOT_MADE:
        return take_marks_back();
      case Commit::UNKNOWN:
        return files_.keep_files_and_name_them();
    }
  }

  bool read_export_control() {
    CardExportControlRecord first_of_the_day;
    first_of_the_day.company_code = common_area_.company_code;
    first_of_the_day.card_group = card_group_;
    first_of_the_day.export_date = now().date;

    control_ = first_of_the_day;
    const Status status = controls_.get_equal(control_);
    control_is_stored_ = status == BTR_STATUS_SUCCESS;
    if (status == BTR_STATUS_KEY_NOT_FOUND) {
      control_ = first_of_the_day;
    } else if (!control_is_stored_) {
      outcome_.fail(CONTROL_NOT_READ);
    }
    control_as_read_ = control_;
    return !outcome_.failed();
  }

  bool begin_transaction() {
    if (!transaction_.begin()) outcome_.fail(NOT_BEGUN);
    return !outcome_.failed();
  }

  /// What an earlier run of this export on this station left under the waiting name goes out when
  /// it is whole and that run's marks stand: one of its cards is marked by this station, and none
  /// waits. Otherwise it is removed: that run was cut short before its commit, or its cards have
  /// gone out since in another station's export. The cards of that run's temporary file that still
  /// hold the station's mark are then in no export, and are set back before either file goes.
  bool settle_earlier_export() {
    using enum EarlierExport::State;
    const EarlierExport earlier = files_.find_earlier_export();
    if (earlier.state == UNKNOWN) return false;

    bool marks_stand = false;
    for (const Text<16>& card_number : earlier.card_numbers) {
      if (earlier.state != WHOLE) break;
      auto card = blank<CardRecord>();
      const Status status = marks_.read(card_number, card);
      if (status == BTR_STATUS_KEY_NOT_FOUND) continue;
      if (status != BTR_STATUS_SUCCESS) {
        outcome_.fail(CARD_NOT_READ);
        return false;
      }
      if (card.card_status == CARD_STATUS_TO_EXPORT) {
        marks_stand = false;
        break;
      }
      marks_stand = marks_stand || is_marked_by_this_station(card);
    }
    if (earlier.state == WHOLE && marks_stand) {
      if (!files_.remove_gathered_lines()) {
        outcome_.fail(TEMPORARY_NOT_REMOVED);
      } else if (files_.put_earlier_export_in_place() == ExportFiles::Placement::PLACED) {
        count_earlier_export(files_.earlier_header());
        return true;
      }
      files_.name_waiting_export();
      return false;
    }
    return set_back_earlier_marks() && (earlier.state == NONE || files_.remove_earlier_export());
  }

  /// The earlier run's export goes out counted: where that run did not come to write the control
  /// record, whose number is then below the export's, this run counts its cards.
  void count_earlier_export(const CardExportHeaderRecord& header) {
    if (control_.export_sequence.value() >= header.export_sequence.value()) return;
    control_.export_sequence = header.export_sequence;
    earlier_cards_ = header.export_card_count.value();
  }

  /// A card of the earlier run's temporary file that this station's mark holds in no export.
  bool set_back_earlier_marks() {
    const std::optional<std::vector<Text<16>>> card_numbers = files_.earlier_card_numbers();
    if (!card_numbers) return false;
    for (const Text<16>& card_number : *card_numbers) {
      auto card = blank<CardRecord>();
      const Status status = marks_.read(card_number, card);
      const bool settled =
          status == BTR_STATUS_KEY_NOT_FOUND ||
          (status == BTR_STATUS_SUCCESS && (!is_marked_by_this_station(card) || set_back(card)));
      if (!settled) {
        outcome_.fail(CARD_NOT_SET_BACK);
        files_.keep_earlier_temporary_file();
        return false;
      }
    }
    return true;
  }

  /// The lines of the waiting cards are gathered first, and the temporary file closed, before the
  /// first mark: so a run cut short always leaves the list of every card that it may have marked,
  /// which the next run sets back. A failure ends the taking, and the cards gathered so far are
  /// marked. A card that another station takes first is left out, and so is its line, which stays
  /// in the temporary file only. A card whose mark cannot be told made or not fails the export,
  /// which takes it back with the others.
  void take_cards(const DeliveryAddress& address) {
    const std::vector<Text<16>> gathered = gather_lines(address);
    if (!files_.close_temporary_file()) return;
    for (std::size_t line = 0; line < gathered.size(); ++line) {
      auto card = blank<CardRecord>();
      card.card_number = gathered[line];
      card.card_group = card_group_;
      switch (marks_.mark(card, stamp())) {
        case CardMarks::Outcome::WRITTEN:
          announce(card);
          marked_cards_.push_back({card.card_number, card.change_stamp, line});
          break;
        case CardMarks::Outcome::LEFT:
          break;
        case CardMarks::Outcome::NOT_MADE:
          return outcome_.fail(CARD_NOT_MARKED);
        case CardMarks::Outcome::UNKNOWN:
          marked_cards_.push_back({card.card_number, card.change_stamp, line});
          mark_unknown_ = true;
          return outcome_.fail(CARD_NOT_MARKED);
      }
    }
  }

  /// Gives the numbers of the cards whose lines the temporary file holds, in their order.
  std::vector<Text<16>> gather_lines(const DeliveryAddress& address) {
    std::vector<Text<16>> gathered;
    for (auto card = waiting_card(BTR_GET_GREATER_OR_EQUAL); card;
         card = waiting_card(BTR_GET_NEXT)) {
      if (gathered.size() == MOST_CARDS) {
        outcome_.fail(TOO_MANY_CARDS);
        break;
      }
      const auto client = find_client(common_area_, *card);
      if (!client) {
        outcome_.fail(CLIENT_NOT_READ);
        break;
      }
      if (!files_.add(export_line_of(*card, *client, address))) break;
      gathered.push_back(card->card_number);
    }
    return gathered;
  }

  /// The group's first waiting card, or the next one along the key.
  std::optional<CardRecord> waiting_card(Operation read) {
    auto start = filled_with<CardGroupKey>('0');
    start.company_code = common_area_.company_code;
    start.card_group = card_group_;
    start.card_status = CARD_STATUS_TO_EXPORT;

    auto card = blank<CardRecord>();
    const Status status =
        read == BTR_GET_NEXT ? cards_.get_next(card) : cards_.get_greater_or_equal(card, start);
    if (status != BTR_STATUS_SUCCESS) {
      const bool at_end = status == BTR_STATUS_END_OF_FILE || status == BTR_STATUS_KEY_NOT_FOUND;
      if (!at_end) outcome_.fail(CARD_NOT_READ);
      return std::nullopt;
    }
    const bool is_waiting = card.company_code == start.company_code &&
                            card.card_group == start.card_group &&
                            card.card_status == start.card_status;
    return is_waiting ? std::optional{card} : std::nullopt;
  }

  void announce(const CardRecord& card) {
    notices_.write_integration_notice(common_area_, CardFile::MODULE, NOTICE_UPDATED,
                                      text_of(card));
  }

  /// Numbers the export and writes its file. An export without cards has a number and no file.
  bool deliver(const Digits<12>& header_reference_number) {
    ++control_.export_sequence;
    if (outcome_.failed() && marked_cards_.empty()) return false;
    if (marked_cards_.empty()) return true;

    CardExportHeaderRecord header;
    header.header_reference_number = header_reference_number;
    header.export_date = control_.export_date;
    header.export_sequence = control_.export_sequence;
    header.export_card_count = marked_cards_.size();
    const bool written = files_.write_export_file(header, lines_of_marked_cards());
    control_.export_sequence = header.export_sequence;
    return written;
  }

  /// Comes after the export, so that it never counts cards that have to be set back. The record is
  /// updated only over the record as it was read just before: where another station's export has
  /// written it meanwhile, the record manager answers "changed since read", and the count is made
  /// again on the record as it now stands (the control module would write this run's record over
  /// the other's). An Insert that meets another station's first export of the day is followed by
  /// an Update. A write that answers failure may have been made all the same: the record read
  /// again tells.
  bool write_export_control() {
    if (mark_unknown_) return false;
    Status status = BTR_STATUS_DUPLICATE_KEY;
    for (int writes = 0; writes < MOST_CONFLICTS &&
                         (status == BTR_STATUS_DUPLICATE_KEY || status == BTR_STATUS_CONFLICT);
         ++writes) {
      const auto control = control_to_write();
      if (!control) {
        outcome_.fail(CONTROL_NOT_READ);
        return false;
      }
      control_ = *control;
      status = control_is_stored_ ? control_records_.request(BTR_UPDATE, control_)
                                  : controls_.insert(control_);
    }
    if (control_is_stored_) control_records_.reported(BTR_UPDATE, status);
    if (status != BTR_STATUS_SUCCESS && !is_stored(control_)) {
      outcome_.fail(CONTROL_NOT_WRITTEN);
      return false;
    }
    notices_.write_integration_notice(common_area_, CardExportControlFile::MODULE,
                                      control_is_stored_ ? NOTICE_UPDATED : NOTICE_INSERTED,
                                      text_of(control_));
    control_counts_marks_ = true;
    return true;
  }

  /// The control record with this run's export counted. Another station's export of the day may
  /// have written it since this run read it: its cards stay counted, and the later of the two
  /// numbers stands.
  std::optional<CardExportControlRecord> control_to_write() {
    CardExportControlRecord control = control_as_read_;
    const Status status =
        control_records_.reported(BTR_GET_EQUAL, control_records_.request(BTR_GET_EQUAL, control));
    if (status == BTR_STATUS_KEY_NOT_FOUND && !control_is_stored_) {
      control = control_as_read_;
    } else if (status != BTR_STATUS_SUCCESS) {
      return std::nullopt;
    }
    const bool written_meanwhile =
        status == BTR_STATUS_SUCCESS &&
        (!control_is_stored_ || control.export_sequence != control_as_read_.export_sequence);
    control.export_sequence = written_meanwhile ? std::max(control.export_sequence.value(),
                                                           control_.export_sequence.value())
                                                : control_.export_sequence.value();
    control.exported_card_total += std::ssize(marked_cards_) + earlier_cards_;
    control.change_stamp = stamp();
    control_is_stored_ = status == BTR_STATUS_SUCCESS;
    return control;
  }

  bool is_stored(const CardExportControlRecord& control) {
    CardExportControlRecord stored = control;
    return controls_.get_equal(stored) == BTR_STATUS_SUCCESS && text_of(stored) == text_of(control);
  }

  /// A commit that answers failure may have been made all the same: a card that it marked, read
  /// again, tells, unless the transaction may still be open, since the read would then see its
  /// marks.
  Commit commit() {
    if (transaction_.end_transaction()) return Commit::MADE;
    if (transaction_.may_still_be_open()) {
      outcome_.fail(NOT_COMMITTED);
      outcome_.name_file(NOT_ABORTED, "");
      return Commit::UNKNOWN;
    }
    Status status = BTR_STATUS_SUCCESS;
    if (!marked_cards_.empty()) {
      const MarkedCard& marked = marked_cards_.front();
      auto card = blank<CardRecord>();
      status = marks_.read(marked.card_number, card);
      if (status == BTR_STATUS_SUCCESS && holds(card, marked)) return Commit::MADE;
    }
    outcome_.fail(NOT_COMMITTED);
    const bool known = status == BTR_STATUS_SUCCESS || status == BTR_STATUS_KEY_NOT_FOUND;
    return known ? Commit::NOT_MADE : Commit::UNKNOWN;
  }

  /// Before the commit: with a transaction its abort undoes the marks and their notices; without,
  /// they are set back one by one.
  void take_marks_back() {
    if (!common_area_.uses_transactions()) {
      files_.discard_export();
      return set_marks_back_one_by_one();
    }
    transaction_.abort_transaction();
    if (!transaction_.abort_failed()) return files_.discard_export();
    outcome_.name_file(NOT_ABORTED, "");
    files_.keep_files_and_name_them();
  }

  /// After the commit, when the export cannot take its name: the marks and their count are taken
  /// back, with a transaction in one of their own. Where they stay, so does the export.
  void take_committed_marks_back() {
    if (!common_area_.uses_transactions()) {
      set_marks_back_one_by_one();
      return files_.discard_export();
    }
    const auto set_back = [this](const MarkedCard& marked) { return this->set_back(marked); };
    if (transaction_.begin() && std::ranges::all_of(marked_cards_, set_back) &&
        uncount(std::ssize(marked_cards_)) && transaction_.end_transaction()) {
      return files_.discard_export();
    }
    transaction_.abort_transaction();
    if (!transaction_.abort_failed()) return files_.name_waiting_export();
    outcome_.name_file(NOT_ABORTED, "");
    files_.keep_files_and_name_them();
  }

  /// The message names the file that stays with the lines of the cards that could not be set back,
  /// and the cards whose lines no file is known to hold.
  void set_marks_back_one_by_one() {
    std::vector<std::size_t> not_set_back;
    std::vector<std::size_t> lines;
    for (std::size_t place = 0; place < marked_cards_.size(); ++place) {
      if (set_back(marked_cards_[place])) continue;
      not_set_back.push_back(place);
      lines.push_back(marked_cards_[place].line);
    }
    uncount(std::ssize(marked_cards_) - std::ssize(not_set_back));
    if (not_set_back.empty()) return;

    const std::vector<std::size_t> without_line = files_.keep_lines_at(lines);
    if (without_line.size() < lines.size()) {
      outcome_.name_file(CARDS_LEFT_MARKED, files_.kept_lines_name());
    }
    for (std::string_view separator = CARDS_WITHOUT_LINE; std::size_t place : not_set_back) {
      if (!std::ranges::binary_search(without_line, marked_cards_[place].line)) continue;
      Text<16> card_number = marked_cards_[place].card_number;
      blank_line_breaks(card_number);
      outcome_.name_file(separator, card_number.trimmed());
      separator = ", ";
    }
    files_.remove_unfinished_kept_file();
  }

  /// Only this run's mark is taken back: what another station has made of the card meanwhile
  /// stands.
  bool set_back(const MarkedCard& marked) {
    auto card = blank<CardRecord>();
    switch (marks_.set_back(marked.card_number, marked.stamp, stamp(), card)) {
      case CardMarks::Outcome::WRITTEN:
        announce(card);
        return true;
      case CardMarks::Outcome::LEFT:
        return true;
      case CardMarks::Outcome::NOT_MADE:
      case CardMarks::Outcome::UNKNOWN:
        return false;
    }
    return false;
  }

  /// The mark that the card holds, which an earlier run of the station left in no export.
  bool set_back(const CardRecord& card) {
    return set_back(MarkedCard{card.card_number, card.change_stamp, 0});
  }

  /// Takes cards that no export holds out of the control record's count again, over the record as
  /// it stands. The export keeps its number, as one without cards does.
  bool uncount(std::int64_t cards) {
    if (!control_counts_marks_ || cards == 0) return true;
    CardExportControlRecord control;
    Status status = BTR_STATUS_CONFLICT;
    for (int writes = 0; writes < MOST_CONFLICTS && status == BTR_STATUS_CONFLICT; ++writes) {
      control = control_;
      const Status read = control_records_.request(BTR_GET_EQUAL, control);
      if (control_records_.reported(BTR_GET_EQUAL, read) != BTR_STATUS_SUCCESS) return false;
      control.exported_card_total =
          std::max<std::int64_t>(control.exported_card_total.value() - cards, 0);
      control.change_stamp = stamp();
      status = control_records_.request(BTR_UPDATE, control);
    }
    if (control_records_.reported(BTR_UPDATE, status) != BTR_STATUS_SUCCESS) return false;
    notices_.write_integration_notice(common_area_, CardExportControlFile::MODULE, NOTICE_UPDATED,
                                      text_of(control));
    control_counts_marks_ = false;
    return true;
  }

  std::vector<std::size_t> lines_of_marked_cards() const {
    std::vector<std::size_t> lines;
    for (const MarkedCard& marked : marked_cards_) lines.push_back(marked.line);
    return lines;
  }

  static bool holds(const CardRecord& card, const MarkedCard& marked) {
    return card.card_status == CARD_STATUS_EXPORTED &&
           text_of(card.change_stamp) == text_of(marked.stamp);
  }

  /// Only this station's run of the export marks its cards, and the next run settles it first.
  bool is_marked_by_this_station(const CardRecord& card) const {
    return card.card_status == CARD_STATUS_EXPORTED &&
           card.change_stamp.stamp_station_number.value() == common_area_.station_number.value();
  }

  ChangeStampA stamp() const {
    const Timestamp moment = now();
    return change_stamp<ChangeStampA>(common_area_, moment.date, moment.time);
  }

  CommonArea& common_area_;
  NoticeWriter& notices_;
  Text<4> card_group_;
  RunOutcome outcome_{common_area_};
  ExportFiles files_{common_area_, outcome_, card_group_};
  CardMarks marks_;
  DirectFile control_records_;  ///< For the updates of the control record.
  FileModule<CardFile> cards_{common_area_, OPEN_MODE_NORMAL};
  FileModule<CardExportControlFile> controls_{common_area_, OPEN_MODE_NORMAL};
  CardExportControlRecord control_;
  CardExportControlRecord control_as_read_;  ///< At the start of the run.
  bool control_is_stored_ = false;
  std::int64_t earlier_cards_ = 0;     ///< Those of an earlier run's export that this run counts.
  bool control_counts_marks_ = false;  ///< Whether the stored record counts this run's cards.
  Transaction transaction_{common_area_};
  std::vector<MarkedCard> marked_cards_;  ///< In the order of their lines.
  bool mark_unknown_ = false;  ///< Whether the last card's mark may or may not have been made.
};

class NewCardExport {
 public:
  void run(CommonArea& common_area, const Text<3>& card_group_code,
           const Digits<12>& header_reference_number) {
    audited_run(common_area, {.audit_name = "Vorpt59a"}, request_items_, [&] {
      if (common_area.error_flag != ERROR_FLAG_CLEAR) return;
      ExportRun{common_area, notices_, card_file_, control_file_, card_group_code}.export_new_cards(
          header_reference_number);
    });
  }

 private:
  OdbcLibraryPreload preload_;
  OwnRequestItems request_items_ = blank_request_items();  ///< Kept from run to run.
  NoticeWriter notices_{"VORPT59"};
  KeyedFile card_file_;     ///< For the marks, which go to the card file directly.
  KeyedFile control_file_;  ///< For the control record's updates, which go to its file directly.
};

}  // namespace
}  // namespace treasury

TREASURY_PROGRAM(VORPT59A, treasury::NewCardExport, 3)
