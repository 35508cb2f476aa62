// The lines of a composed check, and the print request that each kind of line makes.
#pragma once

#include <string>
#include <vector>

#include "COPYS/check_printing/check_run.h"
#include "COPYS/layout_model/document_line.h"

namespace treasury {

enum class LineKind { MODEL, VOUCHER, FIXED };

struct CheckLine {
  LineKind kind;
  std::string text;
};

/// A check is composed whole before its first line goes out.
using CheckLines = std::vector<CheckLine>;

/// A line with a defect fails the run.
void add_line(CheckRun& run, CheckLines& lines, LineKind kind, const DocumentLine& line);

/// Puts a line into the run's request. What its kind does not set stays as the caller, or the line
/// before it, left it.
void set_request(CheckRun& run, const CheckLine& line);

}  // namespace treasury
