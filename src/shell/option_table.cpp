// Looking up the option table: an option's row by its name, for one tool or any.
#include "shell/option_table.h"

namespace divebomb {

namespace {

constexpr bool RowsInTheOrderOfTheirIds() {
  for (size_t i = 0; i < kOptionCount; ++i)
    if (size_t(kOptions[i].id) != i) return false;
  return true;
}
static_assert(RowsInTheOrderOfTheirIds(), "Row(id) indexes the table: keep the rows in the order of Opt");

}  // namespace

const ToolDef& ToolOf(Tool tool) {
  for (const ToolDef& t : kTools)
    if (t.tool == tool) return t;
  return kTools[0];
}

const OptionDef* FindOption(Tool tool, std::string_view name) {
  for (const OptionDef& o : kOptions)
    if (o.name == name && (o.tools & tool)) return &o;
  return nullptr;
}

const OptionDef* AnyOption(std::string_view name) {
  for (const OptionDef& o : kOptions)
    if (o.name == name) return &o;
  return nullptr;
}

}  // namespace divebomb
