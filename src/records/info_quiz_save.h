// One finished take of a quiz.
#pragma once

#include "records/info_quiz_card_save.h"
#include "records/record.h"

namespace settee {

// LIST names the type of one element, here a record. The reader appends a card for each object in
// the array and leaves out a null, so [{}, null, {}] gives two cards.
#define FIELDS_OF_Info_Quiz_Save(FIELD, LIST)                                                                          \
    FIELD(int, int_Activity_ID_Quiz)                                                                                   \
    FIELD(int, int_Portfolio_ID)                                                                                       \
    FIELD(std::string, str_Date_Completed)                                                                             \
    FIELD(int, int_Quiz_Feedback_ID)                                                                                   \
    LIST(Info_Quiz_Card_Save, lstinfo_Quiz_Card_Save)

// A single card still has to stand in an array; a bare object in its place ends the parse.
struct Info_Quiz_Save {
    SETTEE_RECORD(Info_Quiz_Save)
};

} // namespace settee
