// The three kinds of feedback that a check-in gives, in the order in which they are chosen, recorded and shown.
#pragma once

#include <array>
#include <string_view>

namespace settee {

inline constexpr std::string_view str_Feedback_Category_Positive = "Positive";
inline constexpr std::string_view str_Feedback_Category_Negative = "Negative";
inline constexpr std::string_view str_Feedback_Category_Difference = "Difference";

inline constexpr std::array feedback_categories{str_Feedback_Category_Positive, str_Feedback_Category_Negative,
                                                str_Feedback_Category_Difference};

} // namespace settee
