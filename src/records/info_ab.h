// An A/B test: its enrolment window, both ends included, and its groups in drawing order.
#pragma once

#include "records/info_ab_group.h"
#include "records/record.h"

namespace settee {

// FIELD is given a member's whole type, while LIST is given only the kind of record in the list.
// That is why the groups' header is included here.
#define FIELDS_OF_Info_AB(FIELD, LIST)                                                                                 \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Name)                                                                                       \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(std::string, str_Date_Enroll_Start)                                                                          \
    FIELD(std::string, str_Date_Enroll_End)                                                                            \
    LIST(Info_AB_Group, lstinfo_AB_Groups)

// The members are not written out here: their types and names stand in the table above, which is
// the place to add one.
struct Info_AB {
    SETTEE_RECORD(Info_AB)
};

} // namespace settee
