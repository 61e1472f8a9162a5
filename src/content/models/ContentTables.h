#pragma once

namespace platform {
struct XmlElement;
}

namespace velmora {

/// The root elements of the five tables that the content model is read from.
struct ContentTables {
    const platform::XmlElement& universities;
    const platform::XmlElement& formationTypes;
    const platform::XmlElement& universityFormations;
    const platform::XmlElement& students;
    const platform::XmlElement& formationBacs;
};

}  // namespace velmora
