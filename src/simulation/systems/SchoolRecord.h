#pragma once

namespace velmora {

class ActivityCompletionSystem;
class ActivitySystem;
class CategoryCompletionSystem;
class CategorySystem;
class NotingSystem;

/// What schools look at in the student's year. A name that the level lacks means number 0, as it does in scripts.
struct SchoolRecord {
    /// How far the application file has come, from 0 to 1.
    double fileCompletion() const;
    /// How far the student has gone in finding out about courses.
    double informationCompletion() const;

    const NotingSystem& grades;
    const ActivitySystem& activities;
    const ActivityCompletionSystem& activityCompletion;
    const CategorySystem& categories;
    const CategoryCompletionSystem& categoryCompletion;
};

}  // namespace velmora
