#ifndef TANGOCHO_PAGES_WORD_PAGE_PARTS_H_
#define TANGOCHO_PAGES_WORD_PAGE_PARTS_H_

#include <string_view>

namespace tangocho {

// The lines both word pages share. The answer page repeats the top of the
// question page, so a learner flipping between the two sees the number,
// the label and the word stay in place.

// From the credit comment to the end of the head.
inline constexpr std::string_view kWordPageHead[] = {
    R"({credit})",
    R"(<head>)",
    R"(<title>word {number}</title>)",
    R"(<meta http-equiv="Content-Type" content="text/html; charset=Shift_JIS">)",
    R"(<link rel="stylesheet" href="english.css" type="text/css">)",
    R"(</head>)",
};

// From the body start to the end of the word's row: number, label, word.
inline constexpr std::string_view kWordPageTop[] = {
    R"(<body bgcolor="#FFFFFF">)",
    R"(<table width="600" border="1" cellpadding="4" cellspacing="0" bordercolor="#666666">)",
    R"(  <tr bgcolor="#CCCC99"> )",
    R"(    <td width="50" height="2"> )",
    R"(      <p align="center">{number}</p>)",
    R"(    </td>)",
    R"(    <td width="550" height="2"> )",
    R"(      <p align="right">{label}</p>)",
    R"(    </td>)",
    R"(  </tr>)",
    R"(  <tr> )",
    R"(    <td colspan="2"> )",
    R"(      <p class="bigword">{word}</p>)",
    R"(    </td>)",
    R"(  </tr>)",
    R"(  <tr bgcolor="#CCCC99"> )",
};

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_WORD_PAGE_PARTS_H_
