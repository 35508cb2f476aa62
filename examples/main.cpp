// Runs one day of a small cooperative's treasury in an empty folder.
#include <cstdlib>
#include <iostream>

#include "examples/day.h"

int main(int argc, char* argv[]) {
  namespace fs = std::filesystem;
  using namespace treasury::example;

  if (argc != 2 || (fs::exists(argv[1]) && !fs::is_empty(argv[1]))) {
    std::cerr << "usage: treasury_day EMPTY_FOLDER\n";
    return EXIT_FAILURE;
  }
  fs::create_directories(argv[1]);
  fs::current_path(argv[1]);
  Host host{fs::current_path()};

  open_bank_account(host);
  list_checks_and_vouchers(host);
  print_checks(host);
  print_daily_cash_report(host);
  post_the_day(host);
  export_cards(host);
  query_movements(host);

  return host.all_went_well() ? EXIT_SUCCESS : EXIT_FAILURE;
}
