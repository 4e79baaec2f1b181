/*
 * Sorts the live list itself and returns a reference to it, not a copy.
 */
#include "stores/database_progression_p_sort.h"

namespace settee {

List<Info_Progression_P_Sort>& Database_Progression_P_Sort::Get_List_Info_Sorted() {
    return Sort_In_Place();
}

} // namespace settee
