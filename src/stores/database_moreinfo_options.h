// The answers that the questionnaire offers. Names are compared trimmed and lower-cased.
#pragma once

#include "records/info_moreinfo_options.h"
#include "stores/database.h"

namespace settee {

class Database_MoreInfo_Options final : public Database<Info_MoreInfo_Options> {
public:
    using Database::Database;

    // Puts the live list in display order first.
    [[nodiscard]] List<Info_MoreInfo_Options>& Get_List_Info() override;

    // All options of the question, usable or not, in display order.
    [[nodiscard]] List<Info_MoreInfo_Options> Get_List_Info_ViaQuestion(std::string_view question) const;

    // Never a record with id 0, but possibly a disabled one.
    [[nodiscard]] Shared<Info_MoreInfo_Options> Get_Info_ViaQuestionAndOption(std::string_view question,
                                                                              std::string_view option) const;
};

} // namespace settee
