#pragma once

class PromptPort;
class TFDM;

// The save rules of the farm's own sections: its composition (TSostav), its
// machinery premises (TPostrTeh) and its oil-product tanks (TPostrOil). The
// first rule that fails shows its message and stops the save, the row
// staying in editing; a row that passes is tied to the current farm card.
// The money values (TMoney) keep the default save, which only ties the row.
// Installed in place of the default save, so call it after
// SectionLink::installDefaults.
void installFarmSectionsSave(TFDM &fdm, PromptPort &port);
