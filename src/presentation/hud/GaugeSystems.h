#pragma once

#include "ruxa/EntitySystem.h"

namespace velmora {

class CategorySystem;

/// Shows the progress of activities and categories on the gauges of their boxes.
class CompletionGuiSystem final : public ruxa::EntitySystem {
public:
    CompletionGuiSystem();

private:
    void added(ruxa::Entity& entity) override;
    void removed(ruxa::Entity& entity) override;
    void processEntities(std::span<ruxa::Entity* const> entities) override;
};

/// Shows the student's mood on the gauge of the first category.
class MoodGuiSystem final : public ruxa::EntitySystem {
public:
    static constexpr int CATEGORY_ID = 0;

    explicit MoodGuiSystem(const CategorySystem& categories);

private:
    void processEntities(std::span<ruxa::Entity* const> students) override;

    const CategorySystem& categories_;
};

}  // namespace velmora
