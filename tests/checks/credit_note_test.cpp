// Credit notes: placeholders, the client's address, and the notes that are refused.
#include "records/client_record.h"
#include "records/credit_note_data.h"
#include "records/place_records.h"
#include "tests/checks/check_test.h"

namespace treasury::test {
namespace {

using testing::HasSubstr;

// Prints credit notes from model files through VORPR05 and compares the lines caught on their way
// to the print services with the expected text. Each test writes a model, calls print_note, then
// takes the printed lines and, where it matters, the failure left in the common area. Taking
// either one clears it, so later runs start afresh. The note and the request are members: a change
// made for one run holds for the next in the same test.
class CreditNote : public PrintingTest {
 protected:
  void print_note(std::string_view model_name = "NOTA") {
    Text<79> holder;
    holder.put(54, model_name);
    // The last three digits, 002, reach GUMBR17 as its fourth argument.
    Text<7> currency = "0001002";
    VORPR05(&common_area, &holder, &currency, &note, &request);
  }

  // The packed amounts are in cents: a subtotal of -1,000.00 and a tax of 0.05. Their sum,
  // -999.95, is printed without its sign as 999.95.
  CreditNoteData note = from_text<CreditNoteData>(line_of({{1, "0001GRUPO-0100004711"},
                                                           {58, "DEVOLUCION"},
                                                           {98, "20240305"},
                                                           {106, text_of(PackedAmount{-1'000'00})},
                                                           {114, text_of(PackedAmount{5})},
                                                           {153, "0000000077"}}));
};

TEST_F(CreditNote, FillsItsPlaceholders) {
  // A value is laid over the line from its placeholder's first column and covers what follows: the
  // ten characters of the date replace {FECHA} and 123. Of two {CA} on one line only the first is
  // filled. Lines end at column 200, so abcd from column 199 keeps just ab.
  write_model("NOTA", {"{FECHA}123 {GRUPO}1 {CLIENT} {CA} {CHEQUE}", "{CA}{CA} {CONCEPTO}",
                       "{SUBNUMERO}   {IMPUESTO}    {TOTNUMERO}", "{SUBLETRAS}", "{TOTLETRAS}",
                       line_of({{199, "abcd"}}), line_of({{186, "{NOMBRECLIENTE}"}})});
  Strings currencies;
  const Interceptor words{"GUMBR17", [&](Call& call) {
                            currencies.emplace_back(call.text(4));
                            call.forward();
                          }};
  print_note();

  EXPECT_EQ(Text<751>{text_of(request)},
            Text<751>::joined({Text<200>{"Notas de Credito"}, Text<185>{}, Text<55>{"00004711"},
                               Text<60>{"\r\n"}, "980300", std::string(159, '?'), "N",
                               std::string(82, '?'), "001"}));
  // Must come before take_printed, which empties sent.
  EXPECT_EQ(sent.at(0).request.print_function, "01");
  EXPECT_EQ(take_printed(),
            (Strings{" 5/03/2024 GRUPO-01 00004711    1 0000000077", "   1{CA} DEVOLUCION",
                     "     1,000.00           .05        999.95", "MIL CON 00/100",
                     "NOVECIENTOS NOVENTA Y NUEVE CON 95/100", line_of({{199, "ab"}}),
                     line_of({{186, "00004711"}}), "<end>"}));
  EXPECT_EQ(currencies, (Strings{"002", "002"}));
  EXPECT_EQ(common_area.print_user_number, "00000042");
  EXPECT_EQ(common_area.current_program_id, "VORPR05");
}

TEST_F(CreditNote, IsAddressedToItsOwnClient) {
  store<ClientFile>({from_text<ClientRecord>(line_of({{1, "000100004711"},
                                                      {17, "ROSA QUISPE"},
                                                      {212, "AV.   SOL"},
                                                      {284, "418  B         2A"},
                                                      {308, "0001000200030004"}}))});
  // No place is stored for the third level, 0003, and the printed address closes up without a gap.
  store<PlaceNameFile>({from_text<PlaceNameRecord>("000100010000000000000000PERU"),
                        from_text<PlaceNameRecord>("000100010002000000000000CUSCO"),
                        from_text<PlaceNameRecord>("000100010002000300040000PISAC")});
  store<PostalTextFile>({from_text<PostalTextRecord>("000100010002000300040000 08106")});
  write_model("NOTA", {"{NOMBRECLIENTE}", "{DOMICILIO}"});

  CallLog log{"ZAFEA01", "ZAFEA18", "ZAFEA90", "GUMBA05", "EXIST"};
  print_note();
  EXPECT_EQ(take_printed(),
            (Strings{"ROSA QUISPE", "AV. SOL 418 2A Mz B PISAC C.P. 08106 CUSCO PERU", "<end>"}));
  EXPECT_EQ(log.take(), (Strings{"ZAFEA01 5", "ZAFEA18 5", "ZAFEA90 5", "ZAFEA18 5", "ZAFEA18 5",
                                 "ZAFEA18 5", "GUMBA05 5", "EXIST"}));

  // No client has this code, so the code stands in for the name and the address line is printed
  // blank.
  note.note_client_code = "00000009";
  print_note();
  EXPECT_EQ(take_printed(), (Strings{"00000009", "", "<end>"}));
}

TEST_F(CreditNote, WithoutAModelIsAMessage) {
  write_model("NOTA", {});
  // This file exists one folder above the models, so the second name below is refused although it
  // leads to a real file.
  write_file(R"(D:\keld\SECRET)", "secret");
  Strings messages;
  const Interceptor message{"GUMBR53",
                            [&](Call&) { messages.emplace_back(common_area.message_number); }};
  for (const char* name : {"NONE", R"(..\SECRET)", ""}) print_note(name);
  EXPECT_EQ(messages, Strings(3, "000010257"));
  EXPECT_EQ(take_printed(), Strings{});
  EXPECT_EQ(take_failure(), "");
}

TEST_F(CreditNote, IsPrintedWholeOrNotAtAll) {
  struct Case {
    std::string line;
    Cents subtotal;
    const char* message;
  };
  for (const Case& c : std::vector<Case>{
           {"{SUBNUMERO}", 10'000'000'000'00, "no cabe"},
           {line_of({{191, "{IMPUESTO}"}}), 1, "corta"},
           {line_of({{190, "{SUBLETRAS}"}}), 1, "corta"},
           {"{SUBLETRAS}", 444'444'444'444'44, "en letras"},
           {"{TOTLETRAS}", 9'999'999'999'999'99, "en letras"},  // the total has 16 digits
       }) {
    // The first line could be printed by itself; it must not go out when the second fails.
    write_model("NOTA", {"first", c.line});
    note.note_subtotal = c.subtotal;
    print_note();
    EXPECT_THAT(take_failure(), HasSubstr(c.message)) << c.line;
  }

  // The model and subtotal of the last case remain and would fail by themselves, so the exact
  // message shows that the file fault came first.
  for (const auto& fault :
       {std::pair{RT_FILE_OPEN_INPUT, "Error al abrir variables para notas               30"},
        {RT_FILE_READ_NEXT, "Error al leer el modelo de impresi\xF3n"}}) {
    const FileHandlerFaults faults{
        [&](unsigned operation, std::string_view) { return operation == fault.first ? "30" : ""; }};
    print_note();
    EXPECT_EQ(take_failure(), fault.second);
  }
  // Nothing was taken from sent before, so this covers all seven runs.
  EXPECT_EQ(take_printed(), Strings{});
}

}  // namespace
}  // namespace treasury::test
