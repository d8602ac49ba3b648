// A fault found in a data file (a level, the star table): where it is and what is wrong, printed
// as "FILE:LINE: message" with the message naming the field. Readers answer it instead of
// throwing, and report it before they touch any state.
#pragma once

#include <string>

struct DataError {
  std::string path;     // the file as the reader was told it (may be empty for a bare text)
  int line = 0;         // 1-based; 0 when the fault is not on one line (a missing file)
  std::string field;    // the field that failed, e.g. "boss health"; may be empty
  std::string message;  // what is wrong, naming the field

  // "FILE:LINE: message" (the line is left out when it is 0).
  std::string ToString() const {
    std::string text = path.empty() ? std::string("<text>") : path;
    if (line > 0) {
      text += ':';
      text += std::to_string(line);
    }
    text += ": ";
    text += message;
    return text;
  }
};
