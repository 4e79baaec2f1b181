// When a couple may be asked for a rating: they have just liked a pack that they spent a good while
// on (the trigger), and they are regulars who have neither rated nor put us off (the condition).
#pragma once

#include "engine/component.h"

namespace settee {

class Database_Profile;
class Database_Threshold;
class Master_Dev;
class Master_Timer;

class RateUs_Criteria {
public:
    // Every play starts with this, so a trigger never outlives the pack that set it.
    void Reset_Triggers();
    void Set_Pack_Rating_Sentiment(std::string_view sentiment) { _str_Pack_Rating_Sentiment_Latest = sentiment; }
    void Set_Pack_Duration(float seconds) { _flt_Pack_Duration_Latest = seconds; }

    // These follow the developer's bypasses, and not the feature switch. A test that gets as far as
    // a "later" window which has run out removes it from the profile.
    [[nodiscard]] bool Get_Passed_Criteria() const;
    [[nodiscard]] bool Get_Passed_Trigger() const;
    [[nodiscard]] bool Get_Passed_Condition() const;

    [[nodiscard]] float Dev_Get_Requires_Condition_DayCounter() const {
        return _flt_Threshold_RateUs_Condition_Day_Counter;
    }
    [[nodiscard]] float Dev_Get_Actual_Condition_DayCounter() const;
    [[nodiscard]] bool Dev_Get_Passed_Condition_DayCounter() const { return Has_Enough_Days(); }

    [[nodiscard]] std::string Dev_Get_Requires_Condition_RateLater() const { return Get_Rate_Later_End(); }
    [[nodiscard]] std::string Dev_Get_Actual_Condition_RateLater() const;
    [[nodiscard]] bool Dev_Get_Passed_Condition_RateLater() const { return Get_Passed_Rate_Later(); }

    [[nodiscard]] std::string Dev_Get_Requires_Condition_AlreadyRated() const { return "False"; }
    [[nodiscard]] std::string Dev_Get_Actual_Condition_AlreadyRated() const { return Has_Rated() ? "True" : "False"; }
    [[nodiscard]] bool Dev_Get_Passed_Condition_AlreadyRated() const { return !Has_Rated(); }

    [[nodiscard]] std::string Dev_Get_Requires_Condition_PackSentiment() const {
        return str_RateUs_Trigger_Sentiment_Liked;
    }
    [[nodiscard]] std::string Dev_Get_Actual_Condition_PackSentiment() const {
        return _str_Pack_Rating_Sentiment_Latest;
    }
    [[nodiscard]] bool Dev_Get_Passed_Condition_PackSentiment() const { return Was_Pack_Liked(); }

    [[nodiscard]] float Dev_Get_Requires_Condition_PackDuration() const {
        return _flt_Threshold_RateUs_Condition_Pack_Duration;
    }
    [[nodiscard]] float Dev_Get_Actual_Condition_PackDuration() const { return _flt_Pack_Duration_Latest; }
    [[nodiscard]] bool Dev_Get_Passed_Condition_PackDuration() const { return Was_Pack_Long_Enough(); }

protected:
    explicit RateUs_Criteria(const engine::Component* prompt)
        : Database_Profile_(prompt), Database_Threshold_(prompt), Master_Dev_(prompt), Master_Timer_(prompt) {}

    void Read_Thresholds();
    // Counts from the start of today.
    void Start_Rate_Later_Window();
    [[nodiscard]] float Get_Pack_Duration() const { return _flt_Pack_Duration_Latest; }

    engine::Ref<Database_Profile> Database_Profile_;

private:
    [[nodiscard]] bool Was_Pack_Liked() const;
    [[nodiscard]] bool Was_Pack_Long_Enough() const;
    [[nodiscard]] bool Has_Enough_Days() const;
    [[nodiscard]] bool Has_Rated() const;
    [[nodiscard]] bool Get_Passed_Rate_Later() const;
    // Empty without a window.
    [[nodiscard]] std::string Get_Rate_Later_End() const;

    static constexpr const char* str_RateUs_Trigger_Sentiment_Liked = "Liked";

    engine::Ref<Database_Threshold> Database_Threshold_;
    engine::Ref<Master_Dev> Master_Dev_;
    engine::Ref<Master_Timer> Master_Timer_;

    float _flt_Duration_RateUs_Later = 604800;
    float _flt_Threshold_RateUs_Condition_Day_Counter = 2;
    float _flt_Threshold_RateUs_Condition_Pack_Duration = 600;
    std::string _str_Pack_Rating_Sentiment_Latest;
    float _flt_Pack_Duration_Latest = 0;
};

} // namespace settee
