// Standard error's messages on the web: each line straight to the page's
// printErr (console.warn), in place of the C library's write(2) and its glue.
#include <emscripten.h>

#include "pc/error_line.h"

namespace {

// The text's complete lines, each without its line end, as emscripten's
// standard error hands them over.
EM_JS(void, js_error_lines, (const char* text, int n), {
  var lines = UTF8ToString(text, n).split('\n');
  lines.pop();
  lines.forEach(function (line) { err(line); });
});

}  // namespace

namespace pc {

void ErrorLine(std::string_view text) { js_error_lines(text.data(), int(text.size())); }

}  // namespace pc
