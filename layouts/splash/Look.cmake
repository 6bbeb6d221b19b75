# The splash look: its source, what it embeds (Qt resources under :/looks/splash/) and what it is called.
set(LOOK_SOURCES SplashLook.cpp) # defines SplashLook(), its row in layouts/AllLooks.cpp
set(LOOK_PICTURES backdrop.jpg splash.jpg pattern.bmp)
set(LOOK_NAME "splash look")
set(LOOK_NAME_CS "úvodní panel")
set(LOOK_DESCRIPTION "This look opens behind a splash panel with a photograph and uses yellow panels.")
set(LOOK_DESCRIPTION_CS "Okno kvízu se otevírá za úvodním panelem s fotografií (zmizí tlačítkem Start) a má žluté panely.")
