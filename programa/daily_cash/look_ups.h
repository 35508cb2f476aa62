// The names that the report prints from other modules' files. A name that cannot be read comes
// back as its code or as a text that says so; no look-up fails.
#pragma once

#include <string>

#include "programa/daily_cash/movement.h"
#include "records/common_area.h"

namespace treasury::daily_cash {

std::string currency_name(CommonArea& common_area, const Movement& movement);
std::string office_name(CommonArea& common_area, const Movement& movement);
std::string operator_name(CommonArea& common_area, const Movement& movement);
std::string concept_description(CommonArea& common_area, const Movement& movement);
std::string concept_2_description(CommonArea& common_area, const Movement& movement);
std::string product_description(CommonArea& common_area, const Movement& movement);
std::string saver_name(CommonArea& common_area, const Movement& movement);
std::string client_name(CommonArea& common_area, const Movement& movement);
std::string sundry_client_name(CommonArea& common_area, const Movement& movement);
std::string foreign_exchange_name(CommonArea& common_area, const Movement& movement);

/// The menu option that called decides which of the two saver files is read.
bool uses_alternate_savers(const CommonArea& common_area);

}  // namespace treasury::daily_cash
