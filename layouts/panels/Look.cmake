# The panels look: its source and what it is called (it embeds no pictures).
set(LOOK_SOURCES PanelsLook.cpp) # defines PanelsLook(), its row in layouts/AllLooks.cpp
set(LOOK_NAME "panels look")
set(LOOK_NAME_CS "panely")
set(LOOK_DESCRIPTION "This look is black, with the pictures and the answer in framed panels.")
set(LOOK_DESCRIPTION_CS "Okna jsou černá, obrázky a odpověď jsou v orámovaných panelech.")
