// Turns the field list of every kind of record into its table.
#include "records/fields.h"

#include "records/info_ab.h"
#include "records/info_ab_group.h"
#include "records/info_ab_participant.h"
#include "records/info_ab_setup.h"
#include "records/info_achievement.h"
#include "records/info_achievement_save.h"
#include "records/info_activity.h"
#include "records/info_activity_feedback_save.h"
#include "records/info_activity_save.h"
#include "records/info_browse.h"
#include "records/info_card.h"
#include "records/info_card_usable.h"
#include "records/info_daily.h"
#include "records/info_deviceexception.h"
#include "records/info_gamerule.h"
#include "records/info_gamesprite.h"
#include "records/info_goal.h"
#include "records/info_gradient_step_description.h"
#include "records/info_label.h"
#include "records/info_language.h"
#include "records/info_loc.h"
#include "records/info_lststr.h"
#include "records/info_moreinfo.h"
#include "records/info_moreinfo_options.h"
#include "records/info_moreinfo_save.h"
#include "records/info_notification.h"
#include "records/info_notification_permission.h"
#include "records/info_portfolio.h"
#include "records/info_profile.h"
#include "records/info_progression_p_sort.h"
#include "records/info_quiz_card.h"
#include "records/info_quiz_card_save.h"
#include "records/info_quiz_feedback.h"
#include "records/info_quiz_save.h"
#include "records/info_refresh_calendar.h"
#include "records/info_refresh_rate.h"
#include "records/info_refresh_rate_save.h"
#include "records/info_remote_value.h"
#include "records/info_score.h"
#include "records/info_score_card.h"
#include "records/info_score_card_save.h"
#include "records/info_score_feedback.h"
#include "records/info_score_save.h"
#include "records/info_section.h"
#include "records/info_section_p_sort.h"
#include "records/info_section_save.h"
#include "records/info_section_view.h"
#include "records/info_section_view_save.h"
#include "records/info_stat.h"
#include "records/info_strtoflt.h"
#include "records/info_strtoint.h"
#include "records/info_threshold.h"

#include <array>

namespace settee {
namespace {

// Overload resolution prefers the more specialised template, so nested records and lists of
// records go to the two below. What is left, such as a number or a list of texts, goes out as a
// plain pointer, and a type that Field_Ref cannot hold fails to compile.
template <class Value> Field_Ref Refer_To(Value& value) {
    return &value;
}
// Hands over the shared pointer itself, not the record behind it, because get and renew in the
// table of the kind work on that pointer.
template <class Record> Field_Ref Refer_To(Shared<Record>& nested) {
    return Nested_Ref(nested);
}
template <class Record> Field_Ref Refer_To(List<Record>& list) {
    return List_Ref(list);
}

// The member is a template argument, so each field gets a function of its own, all with one
// signature that a table can store. The pointer must really lead to a Record: the cast from void*
// checks nothing.
template <class Record, auto member> Field_Ref Locate(void* record) {
    return Refer_To(static_cast<Record*>(record)->*member);
}

// Drops the first five characters of the name, so that Info_Score_Card becomes Score_Card, without
// checking that they are the prefix. The fields are not copied: the span refers to the caller's
// array, which has to outlive the kind.
template <class Record> constexpr Record_Kind Describe(std::string_view name, std::span<const Field> fields) {
    // In these functions void* hides the record type: shared must point to a Shared of this
    // Record, and list to a List of it. renew puts a new record in the pointer, so other holders
    // of the old one keep it. element gives the address of the slot in the list and needs an index
    // below size.
    return {
        .name = name.substr(std::string_view("Info_").size()),
        .fields = fields,
        .make = []() -> std::shared_ptr<void> { return std::make_shared<Record>(); },
        .get = [](void* shared) -> void* { return static_cast<Shared<Record>*>(shared)->get(); },
        .renew = [](void* shared) { *static_cast<Shared<Record>*>(shared) = std::make_shared<Record>(); },
        .size = [](void* list) { return static_cast<List<Record>*>(list)->size(); },
        .resize = [](void* list, std::size_t size) { static_cast<List<Record>*>(list)->resize(size); },
        .element = [](void* list, std::size_t index) -> void* { return &(*static_cast<List<Record>*>(list))[index]; },
    };
}

} // namespace

// Key and member come from the same token and cannot drift apart: int_ID gives the text "int_ID"
// and &Record::int_ID. Record is the alias set up in DEFINE_KIND, and the closing comma separates
// the entries.
#define DESCRIBE_FIELD(type, name) Field{#name, Locate<Record, &Record::name>},

// Lists go through the same macro as single fields, as Refer_To tells them apart. Both tables are
// static, so the span in kind and the returned reference stay valid for the whole run. The array
// deduces its size from the entries, so a new field needs no change here.
#define DEFINE_KIND(Info)                                                                                              \
    const Record_Kind& Info::Kind() {                                                                                  \
        using Record = Info;                                                                                           \
        static constexpr std::array fields{FIELDS_OF_##Info(DESCRIBE_FIELD, DESCRIBE_FIELD)};                          \
        static constexpr Record_Kind kind = Describe<Record>(#Info, fields);                                           \
        return kind;                                                                                                   \
    }

// A new kind needs its header above and one line here; without the line, a call of its Kind has no
// definition to link to.
DEFINE_KIND(Info_AB)
DEFINE_KIND(Info_AB_Group)
DEFINE_KIND(Info_AB_Participant)
DEFINE_KIND(Info_AB_Setup)
DEFINE_KIND(Info_Achievement)
DEFINE_KIND(Info_Achievement_Save)
DEFINE_KIND(Info_Activity)
DEFINE_KIND(Info_Activity_Feedback_Save)
DEFINE_KIND(Info_Activity_Save)
DEFINE_KIND(Info_Browse)
DEFINE_KIND(Info_Card)
DEFINE_KIND(Info_Card_Usable)
DEFINE_KIND(Info_Daily)
DEFINE_KIND(Info_DeviceException)
DEFINE_KIND(Info_GameRule)
DEFINE_KIND(Info_GameSprite)
DEFINE_KIND(Info_Goal)
DEFINE_KIND(Info_Gradient_Step_Description)
DEFINE_KIND(Info_Label)
DEFINE_KIND(Info_Language)
DEFINE_KIND(Info_Loc)
DEFINE_KIND(Info_LstStr)
DEFINE_KIND(Info_MoreInfo)
DEFINE_KIND(Info_MoreInfo_Options)
DEFINE_KIND(Info_MoreInfo_Save)
DEFINE_KIND(Info_Notification)
DEFINE_KIND(Info_Notification_Permission)
DEFINE_KIND(Info_Portfolio)
DEFINE_KIND(Info_Profile)
DEFINE_KIND(Info_Progression_P_Sort)
DEFINE_KIND(Info_Quiz_Card)
DEFINE_KIND(Info_Quiz_Card_Save)
DEFINE_KIND(Info_Quiz_Feedback)
DEFINE_KIND(Info_Quiz_Save)
DEFINE_KIND(Info_Refresh_Calendar)
DEFINE_KIND(Info_Refresh_Rate)
DEFINE_KIND(Info_Refresh_Rate_Save)
DEFINE_KIND(Info_Remote_Value)
DEFINE_KIND(Info_Score)
DEFINE_KIND(Info_Score_Card)
DEFINE_KIND(Info_Score_Card_Save)
DEFINE_KIND(Info_Score_Feedback)
DEFINE_KIND(Info_Score_Save)
DEFINE_KIND(Info_Section)
DEFINE_KIND(Info_Section_P_Sort)
DEFINE_KIND(Info_Section_Save)
DEFINE_KIND(Info_Section_View)
DEFINE_KIND(Info_Section_View_Save)
DEFINE_KIND(Info_Stat)
DEFINE_KIND(Info_StrToFlt)
DEFINE_KIND(Info_StrToInt)
DEFINE_KIND(Info_Threshold)

} // namespace settee
