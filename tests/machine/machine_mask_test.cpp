#include "machine/machine_mask.h"

#include <gtest/gtest.h>

namespace glossator {
namespace {

// What a machine must not change goes round it untouched, wherever it stands.
TEST(MachineMask, ProtectedPartsAndAccessKeysGoRoundTheMachine)
{
    struct Case {
        std::string text;
        TFileKind kind;
        std::string stream;  // what the machine is given
        std::string output;  // what it answers
        std::string result;
        std::vector<std::string> unknown;
    };
    const Case cases[] = {
        {"%1 could not be opened.", fkIsl, "[_0_] could not be opened.", "[_0_] no pudo ser abierto.\n",
         "%1 no pudo ser abierto.", {}},
        {"Copy %1 to %2", fkIsl, "Copy [_0_] to [_1_]", "Copiar [_0_] a [_1_]", "Copiar %1 a %2", {}},
        {"Done%n%nClick Finish.", fkIsl, "Done[_0_][_1_]Click Finish.", "Hecho[_0_][_1_]Clic Acabar.",
         "Hecho%n%nClic Acabar.", {}},
        {"Install [name] into {app}", fkIsl, "Install [_0_] into [_1_]", "Instalar [_0_] a [_1_]",
         "Instalar [name] a {app}", {}},
        // The key goes before the same letter, else the other case of it, else nowhere.
        {"&Next >", fkIsl, "Next \\>", "Siguiente \\>", "Siguie&nte >", {}},
        {"&Browse...", fkIsl, "Browse...", "Examinar...", "Examinar...", {}},
        {"Save && &Exit", fkIsl, "Save [_0_] Exit", "Guardar [_0_] Salir", "Guardar && Salir", {}},
        {"&Yes", fkIsl, "Yes", "S\xC3\xAD", "S\xC3\xAD", {}},
        // Apertium's own specials are escaped going in and read back coming out.
        {"Cost $5 ^ <x>", fkIsl, "Cost \\$5 \\^ \\<x\\>", "Coste \\$5 \\^ \\<x\\>", "Coste $5 ^ <x>", {}},
        // Unknown words lose their mark and are named.
        {"Click Sdfgh now", fkIsl, "Click Sdfgh now", "Clic *Sdfgh ahora", "Clic Sdfgh ahora", {"Sdfgh"}},
        {"a", fkIsl, "a", "#a @b", "a b", {}},
        // A part the machine lost is not: it goes at the end.
        {"Error %1", fkIsl, "Error [_0_]", "Error", "Error %1", {}},
        {"  Padded  ", fkIsl, "Padded", "Acolchado", "  Acolchado  ", {}},
        {"Line\\none", fkLng, "Line[_0_]one", "L\xC3\xADnea[_0_]uno", "L\xC3\xADnea\\nuno", {}},
    };
    for (const auto& c : cases) {
        const MaskedText masked = MaskForMachine(c.text, c.kind);
        EXPECT_EQ(masked.stream, c.stream) << c.text;
        const MachineText back = UnmaskFromMachine(c.output, masked);
        EXPECT_EQ(back.text, c.result) << c.text;
        EXPECT_EQ(back.unknownWords, c.unknown) << c.text;
    }
}

}  // namespace
}  // namespace glossator
