#pragma once

#include "books/SectionRegistry.h"

#include <functional>

class PromptPort;
class TFDM;

// The save rules of the card's inventory sections, which serve both books:
// machinery (TTeh), processing equipment (TObor), buildings for crop produce
// (tPostrRast), buildings for livestock (TPostrZhiv) and greenhouses (TTepl).
// The first rule that fails shows its message and stops the save, the row
// staying in editing; a row that passes is tied to the open book's card (a
// crop building is tied first and checked after). Installed in place of the
// default save, so call it after SectionLink::installDefaults.
void installInventorySave(TFDM &fdm, PromptPort &port, std::function<Book()> openBook);

namespace InventorySave {

// Kinds of livestock building that hold several kinds of livestock or other
// kinds: they need a count but no number of places.
inline constexpr int MixedLivestockBuilding = 78;
inline constexpr int OtherLivestockBuilding = 79;

} // namespace InventorySave
