// Saved profiles of the odd shapes that the reader takes in: numbers at their limits, texts that are not
// dates, values of the wrong type, lists emptied. The app starts on each, whether it keeps the profile or
// sets it aside, and the monkey uses it for a while.
#include "stress/monkey.h"
#include "stress/run_size.h"
#include "support/pack_play.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* profile_file = "File_Profile.txt";

// A couple who have played two packs on two days and looked at a question of the day.
std::string Lived_In_Profile() {
    fake::Phone phone;
    phone.Skip_Welcome();
    phone.Start();
    fake::Finish_Pack(phone, 101);
    phone.Set_Clock("2025-03-06 21:00:00");
    phone.Start();
    fake::Finish_Pack(phone, 102);
    phone.Start();
    fake::Open_Activity(phone, 500);
    phone.Send("Close_Game");
    return phone.files.contents.at(profile_file);
}

// Replaces a few values of the text, and says which.
std::string Mutate(std::string text, std::mt19937_64& random, std::string& changes) {
    static const std::regex value(R"((?:"(?:[^"\\]|\\.)*"|-?\d+(?:\.\d+)?(?:[eE][+-]?\d+)?|true|false)(?!\s*:))");
    static constexpr std::array replacements{"-1",
                                             "0",
                                             "2147483647",
                                             "-2147483648",
                                             "1e30",
                                             "-1e30",
                                             "0.5",
                                             "100000",
                                             "true",
                                             "null",
                                             "[]",
                                             "\"\"",
                                             "\"rubbish\"",
                                             "\"9999-12-31 23:59:59\"",
                                             "\"0001-01-01 00:00:00\"",
                                             "\"2025-02-30 25:61:61\"",
                                             "\"2024-02-29\"",
                                             "\"{0} {p_me}\"",
                                             "\"Pack\"",
                                             "[\"\", \"rubbish\"]",
                                             "[-1, 2147483647]"};
    for (auto count = 1 + random() % 4; count > 0; --count) {
        std::vector<std::pair<std::size_t, std::size_t>> places;
        for (auto match = std::sregex_iterator(text.begin(), text.end(), value); match != std::sregex_iterator();
             ++match) {
            places.emplace_back(match->position(), match->length());
        }
        const auto [at, length] = places.at(random() % places.size());
        const std::string replacement = replacements.at(random() % replacements.size());
        const std::size_t key_start = text.rfind('"', text.rfind(':', at) - 2);
        changes += text.substr(key_start, text.rfind(':', at) - key_start) + " " + text.substr(at, length) + " -> " +
                   replacement + "; ";
        text.replace(at, length, replacement);
    }
    return text;
}

TEST(Saved_Profiles, AProfileOfAnyShapeStartsAndCanBeUsed) {
    const long profiles = stress::Run_Size("SETTEE_PROFILES", 10);
    const stress::Vocabulary vocabulary = stress::Read_Vocabulary();
    const std::string lived_in = Lived_In_Profile();
    std::mt19937_64 random(stress::Seed());
    for (long profile = 0; profile < profiles && !testing::Test::HasFatalFailure(); ++profile) {
        std::string changes;
        const std::string text = Mutate(lived_in, random, changes);
        SCOPED_TRACE(changes);
        stress::Monkey monkey(random(), vocabulary);
        monkey.phone.files.contents[profile_file] = text;
        monkey.phone.Set_Clock("2025-03-07 20:00:00");
        ASSERT_NO_THROW(monkey.phone.Start());
        for (long action = 0; action < 150 && !testing::Test::HasFatalFailure(); ++action) {
            monkey.Act(action);
        }
        monkey.Go_Home();
    }
}

} // namespace
