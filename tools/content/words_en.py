# English word pools by theme, written in lower case; the game upper-cases them when it reads the XML.
# A theme whose key ends with "|pairs" holds opposite pairs a-b; each pair becomes one word set.

THEMES = {
"Fruit": """apple pear plum cherry grape fig lemon lime orange banana kiwi mango melon peach apricot
 date berry papaya guava quince coconut pineapple strawberry raspberry blueberry blackberry
 cranberry gooseberry tangerine grapefruit watermelon pomegranate nectarine avocado olive""",
"Vegetables": """pea bean corn leek kale okra beet onion garlic carrot potato tomato pepper celery radish
 turnip lettuce cabbage spinach parsley broccoli cucumber eggplant zucchini pumpkin squash asparagus
 artichoke cauliflower chard parsnip shallot yam sprout fennel""",
"Farm Animals": """cow pig hen goat sheep horse duck goose lamb calf foal bull ram ewe donkey mule rooster
 chick turkey piglet llama alpaca ox yak pony rabbit""",
"Wild Animals": """lion tiger bear wolf fox deer elk moose zebra hippo rhino giraffe camel monkey gorilla
 leopard cheetah panther jaguar puma lynx badger beaver otter weasel ferret squirrel hedgehog raccoon
 skunk koala kangaroo panda bison buffalo antelope gazelle hyena jackal bat mole mouse rat""",
"Birds": """owl crow dove hawk eagle swan duck robin finch raven heron stork crane gull wren lark parrot
 pigeon falcon vulture penguin ostrich flamingo pelican sparrow swallow magpie peacock pheasant quail
 canary cuckoo toucan albatross kingfisher woodpecker""",
"Sea Life": """cod eel ray crab clam squid shark whale seal orca tuna trout salmon shrimp lobster oyster
 mussel octopus dolphin walrus sponge coral jellyfish starfish seahorse anchovy sardine mackerel herring
 halibut turtle urchin""",
"Insects": """ant bee fly gnat moth flea wasp tick louse beetle cricket hornet locust termite mosquito
 butterfly dragonfly ladybug grasshopper caterpillar cockroach firefly mantis weevil aphid earwig""",
"Jobs": """chef cook baker nurse pilot judge guard actor coach clerk miner tailor farmer doctor lawyer
 dentist teacher artist singer dancer writer poet barber butcher plumber painter builder sailor soldier
 driver waiter engineer architect surgeon pharmacist librarian mechanic carpenter firefighter
 electrician journalist scientist banker cashier gardener fisherman jeweler locksmith astronaut
 professor vet""",
"Kitchen": """pot pan cup jug mug bowl dish fork knife spoon plate glass kettle ladle whisk grater sieve
 tray teapot toaster blender oven stove fridge freezer mixer colander skillet spatula tongs peeler
 corkscrew funnel napkin apron""",
"Countries": """chad cuba fiji iran iraq laos mali oman peru togo chile china egypt india italy japan
 kenya libya malta nepal qatar spain sudan syria wales yemen france greece israel jordan kuwait mexico
 norway panama poland russia serbia sweden turkey brazil canada cyprus latvia monaco uganda zambia
 austria belgium bolivia croatia denmark ecuador estonia finland germany hungary iceland ireland
 jamaica morocco nigeria romania senegal somalia ukraine vietnam algeria albania thailand portugal
 pakistan malaysia colombia argentina australia indonesia""",
"Capital Cities": """rome oslo lima doha riga baku cairo paris tokyo delhi seoul quito sofia
 minsk dakar accra hanoi tunis amman madrid berlin moscow athens london vienna prague warsaw dublin
 lisbon ankara tehran bogota nairobi beijing bangkok ottawa havana canberra brussels helsinki budapest
 santiago caracas belgrade""",
"Colors": """red tan blue pink gray gold navy teal plum rose ruby jade green black white brown beige
 cream ivory khaki lemon lilac olive peach amber coral azure cyan orange purple yellow silver bronze
 maroon indigo violet scarlet crimson magenta turquoise lavender emerald""",
"Body Parts": """arm leg ear eye lip hip toe jaw rib chin knee neck hand foot head nose hair back skin
 shin calf heel palm nail wrist ankle elbow thumb thigh mouth tooth tongue cheek chest spine finger
 shoulder forehead eyebrow eyelash stomach knuckle""",
"Vehicles": """bus car cab van jet ship boat tram taxi bike yacht truck train plane ferry canoe kayak barge
 scooter tractor rocket tanker trailer subway sledge wagon coach glider airship airplane bicycle
 minibus ambulance submarine motorcycle helicopter caravan limousine hovercraft sailboat""",
"Sports": """golf polo judo sumo chess rugby darts boxing tennis karate rowing skiing diving hockey soccer
 cricket cycling fencing archery bowling surfing sailing netball baseball football handball swimming
 climbing lacrosse biathlon marathon volleyball basketball badminton wrestling gymnastics triathlon
 snooker billiards skating""",
"Instruments": """drum harp lute oboe tuba horn fife organ piano flute cello banjo viola sitar bugle
 guitar violin cymbal gong bongo trumpet bagpipe trombone clarinet bassoon mandolin ukulele harmonica
 accordion saxophone xylophone tambourine harpsichord""",
"Clothes": """hat cap tie bra sock coat vest robe gown suit boot shoe scarf shirt skirt dress jeans shorts
 jacket gloves sweater blouse cardigan pajamas raincoat overalls trousers tuxedo kimono poncho apron
 hoodie sandal slipper sneaker mitten""",
"Furniture": """bed cot desk sofa bench chair table couch stool shelf dresser cabinet wardrobe bookcase
 armchair cupboard sideboard ottoman hammock cradle futon recliner bunk crib vanity""",
"Around the House": """rug mat lamp vase clock mirror pillow blanket curtain carpet candle cushion
 basket bucket broom mop sponge towel doormat quilt duvet sheet kettle iron""",
"Weather": """fog hail mist rain snow wind gale sleet storm cloud frost sunny windy foggy rainy cloudy
 breeze drizzle thunder tornado blizzard hurricane lightning rainbow monsoon drought humid heatwave
 cyclone typhoon""",
"School": """pen ink book desk ruler chalk paper crayon eraser pencil folder binder marker stapler
 notebook backpack calculator textbook dictionary compass protractor scissors glue homework timetable
 locker tape globe atlas""",
"Subjects": """art math music drama history biology physics geography chemistry algebra geometry
 economics literature philosophy psychology astronomy latin french spanish""",
"Food": """pie jam egg rice soup stew bread pasta pizza salad steak bacon toast cheese butter noodle
 burger omelet sausage pancake waffle sandwich lasagna risotto curry taco burrito dumpling kebab
 porridge muffin""",
"Desserts": """cake tart pie fudge candy toffee cookie brownie custard pudding mousse sorbet trifle
 cupcake doughnut pastry meringue cheesecake caramel chocolate marzipan truffle strudel""",
"Drinks": """tea milk soda cola wine beer juice water cocoa coffee cider lemonade smoothie milkshake
 espresso latte mocha punch tonic""",
"Spices and Herbs": """salt mint sage dill basil thyme cumin clove anise curry chili ginger pepper
 paprika nutmeg saffron vanilla oregano parsley rosemary cinnamon turmeric cardamom coriander tarragon
 fennel mustard""",
"Flowers": """rose lily iris tulip daisy lotus poppy orchid violet pansy peony lilac aster dahlia
 jasmine crocus lavender daffodil marigold sunflower magnolia hyacinth carnation buttercup bluebell
 camellia gardenia geranium begonia petunia""",
"Trees": """oak elm ash fir yew pine palm birch cedar maple larch beech alder aspen willow poplar spruce
 cypress walnut chestnut sycamore hazel juniper mahogany redwood sequoia eucalyptus baobab""",
"Nature": """bay sea sky hill lake pond cave cove cliff beach coast delta dune field marsh swamp river
 stream creek brook ocean island valley canyon desert forest jungle meadow glacier volcano mountain
 waterfall prairie lagoon plateau tundra savanna""",
"Space": """sun moon star mars venus earth comet orbit pluto saturn jupiter mercury uranus neptune planet
 galaxy nebula meteor asteroid rocket shuttle satellite telescope eclipse universe cosmos astronaut
 crater""",
"Feelings": """joy love hope fear rage calm pride shame anger bliss grief envy guilt worry panic relief
 sorrow sadness delight surprise jealousy loneliness happiness boredom excitement gratitude anxiety
 nostalgia""",
"Tools": """saw awl vise drill hammer wrench pliers chisel rake hoe spade shovel ladder trowel
 sander clamp level file mallet hatchet crowbar scissors screwdriver wheelbarrow tape nail
 screw bolt""",
"Rooms": """hall den attic cellar garage porch patio study office kitchen bedroom bathroom lounge
 pantry closet hallway nursery library basement balcony conservatory corridor""",
"Time": """day week month year hour minute second decade century dawn dusk noon night evening morning
 midnight today tomorrow yesterday season spring summer autumn winter""",
"Months": """january february march april may june july august september october november december""",
"Days of the Week": """monday tuesday wednesday thursday friday saturday sunday""",
"Numbers": """one two three four five six seven eight nine ten eleven twelve twenty thirty forty fifty
 hundred thousand million billion zero dozen""",
"Family": """mom dad son aunt uncle niece nephew cousin sister brother mother father wife husband baby
 twin grandma grandpa daughter""",
"Shapes": """cube cone oval ring star heart arrow circle square sphere cylinder pyramid prism triangle
 rectangle pentagon hexagon octagon diamond crescent rhombus spiral ellipse""",
"Around Town": """bank cafe park shop mall bakery school church temple museum cinema theater library
 hospital pharmacy station airport harbor market hotel stadium bridge tower castle palace square
 street avenue""",
"Nuts and Grains": """nut oat rye corn rice wheat barley millet quinoa almond cashew peanut walnut pecan
 hazelnut pistachio chestnut lentil chickpea""",
"Technology": """app mouse cable modem laptop tablet screen monitor printer scanner speaker keyboard
 webcam router server camera battery charger software hardware internet robot phone radio television
 microphone headphones""",
"Fairy Tales": """elf imp fairy witch giant dwarf troll ogre king queen prince princess knight dragon
 castle wizard potion spell wand goblin unicorn mermaid treasure kingdom""",
"Toys and Games": """ball kite doll dice cards chess puzzle marble teddy rattle robot blocks
 domino checkers hopscotch puppet""",
"Bathroom": """soap comb sink bath tub towel razor brush sponge shampoo toothbrush toothpaste mirror shower
 toilet lotion perfume""",
"Gemstones": """ruby jade opal pearl topaz agate amber coral garnet quartz sapphire emerald diamond
 amethyst onyx jasper""",
"Metals": """gold iron lead zinc tin copper silver nickel cobalt bronze brass steel platinum aluminum
 titanium mercury chrome""",
"Fabrics": """silk wool felt lace denim linen satin tweed velvet cotton nylon fleece suede chiffon
 corduroy cashmere muslin flannel polyester""",
"Camping": """tent map rope lamp torch stove match fire hike trail compass lantern kettle flask 
 backpack hammock campfire canteen""",
"Health": """pill cast scar cure nurse fever cough germ virus doctor plaster bandage syringe vaccine
 tablet medicine surgery hospital clinic patient pulse""",
"Verbs": """run walk jump read write draw sing swim fly sit stand sleep eat drink laugh cry talk listen
 watch play work think dance climb throw catch""",
"Music": """song note beat tune band choir opera chord rhythm melody harmony tempo lyric album concert
 ballad anthem solo duet orchestra symphony""",
"Opposites|pairs": """hot-cold big-small tall-short fast-slow old-young rich-poor full-empty heavy-light
 new-old good-bad wet-dry sweet-sour dark-bright easy-hard early-late near-far high-low wide-narrow
 hard-soft clean-dirty day-night up-down left-right open-closed loud-quiet cheap-expensive happy-sad
 thick-thin strong-weak""",
"Reptiles and Frogs": """snake lizard turtle tortoise gecko iguana cobra python viper adder toad frog newt salamander crocodile alligator chameleon""",
"Cooking": """bake boil fry roast grill stir whisk chop slice peel mash steam toast simmer knead""",
"Shopping": """price sale till cash card coin receipt basket trolley discount bargain cashier aisle shelf""",
"Money": """dollar euro pound yen rupee peso franc dinar ruble lira krona yuan won rand shekel""",
"Sailing": """anchor mast sail deck hull rudder keel cabin harbor dock pier buoy oar helm crew port""",
"Airport": """gate pilot runway ticket passport visa luggage baggage customs wing engine takeoff landing terminal""",
"Football": """goal ball kick pass shot foul corner penalty offside referee keeper striker defender midfield pitch stadium trophy league derby""",
"Architecture": """arch dome tower column pillar vault spire facade balcony gable chimney turret moat wall gate""",
"Disasters": """flood quake fire drought famine tsunami avalanche landslide eruption wildfire""",
"Tastes": """sweet sour salty bitter spicy savory bland tangy juicy crunchy creamy""",
"Garden": """hose rake seed soil lawn hedge fence shed pot pond bench path gate trellis compost""",
"Makeup": """lipstick mascara blush powder lotion cream perfume polish shampoo gel""",
"Directions": """north south east west left right up down above below inside outside front behind middle""",
"Units": """inch foot yard mile meter gram ounce pound liter gallon pint degree acre ton""",
"Math": """sum add minus plus divide multiply fraction decimal percent ratio equation angle graph prime square root""",
"Grammar": """noun verb adverb pronoun adjective vowel consonant syllable letter word sentence subject object tense""",
"Baking": """flour sugar salt yeast butter egg milk cream honey syrup vanilla cocoa""",
"Village": """farm barn well mill pond field orchard cottage fence stable haystack""",
"Cinema": """film movie actor scene script camera director studio trailer poster ticket screen premiere sequel cartoon""",
}
