// Which Qt module each library reaches, read from what CMake links it with:
// its own libraries and everything those hand on, private ones included, as
// the linker gets them (cmake/LinkClosures.cmake). A model links no widget
// library, whichever folder it sits in and whatever its headers include.
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

enum class QtModule { Core, Gui, Widgets };

const char* moduleName(QtModule module) {
    switch (module) {
    case QtModule::Core:
        return "Qt Core";
    case QtModule::Gui:
        return "Qt Gui";
    case QtModule::Widgets:
        return "Qt Widgets";
    }
    return "";
}

// Every library of the project and the highest Qt module it reaches.
const std::map<std::string, QtModule> kLibraryLayers = {
    // The shared code and the models: testable without a display.
    {"text", QtModule::Core},
    {"platform", QtModule::Core},
    {"backup", QtModule::Core},
    {"profile", QtModule::Core},
    {"cli", QtModule::Core},
    {"language", QtModule::Core},
    {"aircraft", QtModule::Core},
    {"configurator_state", QtModule::Core},
    {"prefs", QtModule::Core},
    {"keys", QtModule::Core},
    {"load", QtModule::Core},
    {"fuel", QtModule::Core},
    {"upgrader_core", QtModule::Core},
    {"simbrief", QtModule::Core}, // and Qt Network
    // Models that draw, without any window: the load sheet's page, the chart
    // and fonts on it, the artwork, and the commands that write the sheet.
    {"shippedfonts", QtModule::Gui},
    {"balancechart", QtModule::Gui},
    {"loadsheet", QtModule::Gui},
    {"configurator_res", QtModule::Gui},
    {"configurator_cli", QtModule::Gui},
    // Windows.
    {"ui", QtModule::Widgets},
    {"prefs_dialogs", QtModule::Widgets},
    {"keys_dialogs", QtModule::Widgets},
    {"load_dialogs", QtModule::Widgets},
    {"balancechart_dialogs", QtModule::Widgets},
    {"fuel_dialogs", QtModule::Widgets},
    {"simbrief_dialogs", QtModule::Widgets},
    {"loadsheet_dialogs", QtModule::Widgets},
    {"configurator_shell", QtModule::Widgets},
    {"upgrader_dialogs", QtModule::Widgets},
};

// "library: linked linked ...", one line a library.
std::map<std::string, std::set<std::string>> readLinkClosures() {
    std::map<std::string, std::set<std::string>> closures;
    std::ifstream file(VOLARO_LINK_CLOSURES);
    for (std::string line; std::getline(file, line);) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::istringstream linked(line.substr(colon + 1));
        std::set<std::string>& closure = closures[line.substr(0, colon)];
        for (std::string item; linked >> item;)
            closure.insert(item);
    }
    return closures;
}

// As Qt's target, its versionless name or a path to its library file.
bool linksModule(const std::set<std::string>& closure, const std::string& module) {
    for (const std::string& item : closure) {
        if (item == "Qt6::" + module || item == "Qt::" + module ||
            item.find("Qt6" + module) != std::string::npos)
            return true;
    }
    return false;
}

QtModule highestModule(const std::set<std::string>& closure) {
    if (linksModule(closure, "Widgets"))
        return QtModule::Widgets;
    if (linksModule(closure, "Gui"))
        return QtModule::Gui;
    return QtModule::Core;
}

TEST(TargetLayering, EveryLibraryHasItsLayer) {
    const auto closures = readLinkClosures();
    ASSERT_FALSE(closures.empty()) << "no link closures in " << VOLARO_LINK_CLOSURES;
    for (const auto& [library, closure] : closures)
        EXPECT_TRUE(kLibraryLayers.count(library)) << library << " has no place in the layers";
    for (const auto& [library, layer] : kLibraryLayers)
        EXPECT_TRUE(closures.count(library)) << library << " is no library of the build";
}

// Exactly its layer's module: above it is a fault; below it, the table is
// out of date (or the closures miss the links a window is known to have).
TEST(TargetLayering, EveryLibraryReachesTheQtModuleOfItsLayer) {
    for (const auto& [library, closure] : readLinkClosures()) {
        const auto layer = kLibraryLayers.find(library);
        if (layer == kLibraryLayers.end())
            continue;
        const QtModule reached = highestModule(closure);
        EXPECT_TRUE(reached == layer->second) << library << " links " << moduleName(reached)
                                              << ", its layer " << moduleName(layer->second);
    }
}

} // namespace
