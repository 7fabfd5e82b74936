#pragma once

class PromptPort;
class TFDM;
struct WorkContext;

// The save rules of a farm card (TKFHCatalBeforePost), in their order; the
// first that fails shows its message and stops the save, the card staying in
// editing. The last one ties the card to the settlement of the work context,
// so no farm card is stored without one.
void installFarmCardSave(TFDM &fdm, const WorkContext &context, PromptPort &port);
