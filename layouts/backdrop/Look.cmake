# The backdrop look: its source, what it embeds (Qt resources under :/looks/backdrop/) and what it is called.
set(LOOK_SOURCES BackdropLook.cpp) # defines BackdropLook(), its row in layouts/AllLooks.cpp
set(LOOK_PICTURES backdrop.jpg)
set(LOOK_NAME "backdrop look")
set(LOOK_NAME_CS "obraz v pozadí")
set(LOOK_DESCRIPTION "This look lays the seed pictures over a night picture that fills the window.")
set(LOOK_DESCRIPTION_CS "Obrázky semen leží na nočním obrazu, který vyplňuje celé okno.")
