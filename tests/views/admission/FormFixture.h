#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/headless/host/Host.h"
#include "backends/headless/host/Tree.h"
#include "content/models/ContentTables.h"
#include "content/models/XML2VO.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"
#include "ruxa/World.h"
#include "simulation/KVZFormFlags.h"
#include "support/SmallSchools.h"
#include "views/ui/DisplayObjectController.h"
#include "views/viewComponents/admission/AdmissionViewClasses.h"
#include "views/viewComponents/admission/KVZForm.h"

namespace velmora {

/// The drawn admission form on a stage of its own, and the small schools.
class FormFixture : public testing::Test {
protected:
    static constexpr platform::EventType PRESS = platform::PointerEvent::CLICK;

    FormFixture() {
        registerAdmissionViewClasses(symbols, host.stage(), flags, PRESS);
        host.loadLibraryFile(headless::shippedAssets() / "gfx/gui.svg");
    }

    /// Puts a new instance on the stage, in place of what was there.
    template <class View = platform::Clip>
    View& show(std::string_view symbol) {
        host.stage().removeAllChildren();
        const auto view = symbols.create<View>(symbol);
        host.stage().addChild(view);
        shown = view;
        return *view;
    }

    KVZForm& showForm(std::string_view page) {
        auto& form = show<KVZForm>("KVZForm");
        form.gotoLabel(page);
        return form;
    }

    /// Taps a descendant of what is shown; false when no press can reach it.
    bool tryPress(const std::string& path) {
        const auto point = headless::pointOn(shown->child(path));
        if (point) host.tap(*point);
        return point.has_value();
    }
    void press(const std::string& path) { EXPECT_TRUE(tryPress(path)) << path << " is out of reach"; }

    /// A slow vertical drag, pixel by pixel.
    void drag(platform::Point from, int distance) {
        host.down(from);
        for (int moved = 1; moved <= std::abs(distance); ++moved) {
            host.move({from.x, from.y + (distance < 0 ? -moved : moved)});
            host.run();
        }
        host.up({from.x, from.y + distance});
    }

    /// Opens the ready-made combo box in that holder, and taps one of the rows that it shows.
    void pick(const std::string& holder, int row) {
        const platform::Rect face = shown->child(holder).boundsOnStage();
        host.tap(face.centre());
        host.tap({face.x + 20, face.bottom() + (row + 0.5) * face.height});
    }

    platform::Point centreOf(const std::string& path) const { return shown->child(path).boundsOnStage().centre(); }
    bool visible(const std::string& path) const { return shown->child(path).visible(); }
    std::string text(const std::string& path) const { return shown->child<platform::TextField>(path).text(); }
    std::string label(const std::string& path) const {
        return std::string(shown->child<platform::Clip>(path).currentLabel());
    }

    /// Keeps in `reports` the events of these types.
    void record(const DisplayObjectController& controller, std::initializer_list<platform::EventType> types) {
        for (const auto type : types) controller.getEventDispatcher()->addEventListener(type, onReport_);
    }

    const UniversityProxy& school(std::size_t index) const { return content.getUniversityProxies()[index]; }

    KVZFormFlags flags;
    headless::Host host;
    platform::SymbolSpace& symbols = host.runtime().symbols();
    const XML2VO content{
        {parse(small_schools::universities()), parse(small_schools::formationTypes()),
         parse(small_schools::universityFormations()), parse("<students/>"), parse(small_schools::formationBacs())},
        symbols.textPort()};
    ruxa::World world;
    std::shared_ptr<platform::Clip> shown;
    std::vector<BodyEvent> reports;

private:
    platform::XmlElement parse(const std::string& xml) { return host.runtime().ports().xml.parse(xml); }

    platform::Listener onReport_{[this](platform::Event& event) { reports.push_back(event.as<BodyEvent>()); }};
};

}  // namespace velmora
