// Runs one day of a small cooperative's treasury in an empty folder.
#include <cstdlib>
#include <iostream>

#include "day.h"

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

  std::cout << "One treasury day, with its files under " << argv[1] << "\n\n";
  open_bank_account(host);
  print_checks(host);
  list_checks_and_vouchers(host);
  query_movements(host);
  export_cards(host);
  print_daily_cash_report(host);
  post_the_day(host);

  return host.all_went_well() ? EXIT_SUCCESS : EXIT_FAILURE;
}
