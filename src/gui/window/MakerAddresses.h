#pragma once
// The maker's own pages: the home page (link 1032), the usage guide, the
// file tools, questions and feedback.

namespace lumvane {

inline constexpr char16_t kMakerHomePage[] = u"https://lumvane.example.org/";
inline constexpr char16_t kUsageGuidePage[] = u"https://lumvane.example.org/guide/";
inline constexpr char16_t kFileToolsPage[] = u"https://lumvane.example.org/tools/";
inline constexpr char16_t kConsultPage[] = u"https://lumvane.example.org/questions/";
inline constexpr char16_t kFeedbackPage[] = u"https://lumvane.example.org/feedback/";

}  // namespace lumvane
