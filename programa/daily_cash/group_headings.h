// How a group of movements is announced: by a new page, a section title or a sub-heading.
#pragma once

#include "programa/daily_cash/movement.h"
#include "programa/daily_cash/pages.h"

namespace treasury::daily_cash {

/// Takes the group's first movement and its label.
using GroupHeading = void(Pages& pages, const Movement& movement, std::string_view label);

/// For the groups whose labels stand in the page heading.
GroupHeading new_page;

GroupHeading section_title;
GroupHeading concept_heading;
GroupHeading counterpart_heading;
GroupHeading concept_2_heading;

}  // namespace treasury::daily_cash
