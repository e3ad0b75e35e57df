# The core's layers, lowest first, and the folders (relative to core/) each one owns. A file
# belongs to the layer of the longest folder that holds it.
set(ZELBAR_CORE_LAYERS Common Match Learning AIs Play)
set(ZELBAR_LAYER_Common_FOLDERS Common)
set(ZELBAR_LAYER_Match_FOLDERS Match)
set(ZELBAR_LAYER_Match_EXCLUDED Match/Solo)
set(ZELBAR_LAYER_Learning_FOLDERS Learning)
set(ZELBAR_LAYER_AIs_FOLDERS Match/Solo)
set(ZELBAR_LAYER_Play_FOLDERS Play)
