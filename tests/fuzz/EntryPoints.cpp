// What libFuzzer calls. The ordinary tests compile this file too, so that it cannot rot.

#include <cstddef>
#include <cstdint>

#include "fuzz/Trials.h"
#include "fuzz/XmlMutator.h"

/// Weak, because only the fuzzer has it.
extern "C" [[gnu::weak]] std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

/// One change in so many is left to the fuzzer's own mutations, for the XML parser's sake.
constexpr unsigned RAW_CHANGE_PERIOD = 10;
constexpr std::size_t ROOM_TO_GROW = 40;

std::string mutateText(std::string text) {
    const std::size_t size = text.size();
    text.resize(size + ROOM_TO_GROW);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static velmora::test::Trials trials;
    trials.tryFile({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    char* const bytes = reinterpret_cast<char*>(data);
    const auto mutated =
        seed % RAW_CHANGE_PERIOD == 0 ? std::nullopt : velmora::test::mutateXml({bytes, size}, seed, mutateText);
    return mutated && mutated->size() <= maxSize ? mutated->copy(bytes, maxSize)
                                                 : LLVMFuzzerMutate(data, size, maxSize);
}
