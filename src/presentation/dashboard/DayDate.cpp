#include "presentation/dashboard/DayDate.h"

#include "constants/Months.h"

namespace velmora {

std::string dateOfDay(std::uint32_t day) {
    constexpr std::uint32_t APRIL = 7;
    constexpr std::uint32_t JUNE = 9;

    std::uint32_t month = day / Months::DAYS_PER_MONTH;
    std::uint32_t dayOfMonth = day % Months::DAYS_PER_MONTH;
    if (dayOfMonth == 0) {
        // Two of the procedure's deadlines fall on the last day of March and of May.
        const std::uint32_t inYear = month % Months::NAMES.size();
        const bool deadline = inYear == APRIL || inYear == JUNE;
        dayOfMonth = deadline ? 31 : 1;
        if (deadline) --month;
    }
    return std::to_string(dayOfMonth) + " " + std::string(Months::name(month));
}

}  // namespace velmora
