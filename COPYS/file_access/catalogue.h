// Finds a file through the suite's catalogue.
#pragma once

#include <string_view>

#include "COPYS/frame/audit.h"
#include "records/catalogue_record.h"
#include "records/common_area.h"

namespace treasury {

struct FileLocation {
  FilePath path;  ///< Blank when neither the catalogue nor GUMBR01 names a file.
  Binary16 record_length;
  Binary16 page_size;
};

/// Reads the entry of `module_label`, or has GUMBR01 define one. The request's items are lent to
/// the read and come back as they were, but for the status. A failed read ends the run.
FileLocation catalogue_lookup(CommonArea& common_area, Label module_label,
                              const RequestItems& items);

/// The same for a program that locates a file itself: the read's status goes to the running
/// program's status item.
FileLocation catalogue_lookup(CommonArea& common_area, const Label& module_label);

/// Where a module's file lies: `location`, the catalogue's, but for a module with a fixed path
/// (`fixed_path` not empty), whose file lies there on the data drive in installation "HOLV".
FileLocation at_fixed_path_where_installed(const CommonArea& common_area, FileLocation location,
                                           std::string_view fixed_path);

}  // namespace treasury
