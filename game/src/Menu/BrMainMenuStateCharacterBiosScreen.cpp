/*
 * Shows one character's portrait, data and scrolling life story, with buttons to step through the
 * characters. The story runs through a fixed ring of labels: Update moves them, and one that
 * leaves at an edge is put at the other end with the next line of text. m_Column hands out those
 * lines and is told of each line that leaves, so the Remove and Add methods are called in pairs.
 * Input only sets m_ScrollDirection, which Update applies while an arrow is held. A change of
 * character refills the labels and puts the ring back to its start.
 */
#include "BrMainMenuStateCharacterBiosScreen.h"

#include "BrApplication.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateChoiceScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "NoxButton.h"
#include "NoxButtonDesc.h"
#include "NoxCursor.h"
#include "NoxFont.h"
#include "NoxGameAssetManager.h"
#include "NoxInputCodes.h"
#include "NoxInputEvent.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"

namespace SetupNames = BrNames::SetupScreens;

namespace
{
// The place in this table is the character number that GetRecord takes. The name is also the first
// part of the portrait's animation name, so changing it calls for a matching animation. In the
// last field, neighbouring string literals join into one paragraph and a comma starts the next, so
// a comma dropped or added by mistake changes the paragraphs without a compile error.
BrMainMenuStateCharacterBiosScreen::Record const kRecords[BrMainMenuStateCharacterBiosScreen::
                                                              CHARACTER_COUNT] = {
    {"Zerido",
     "30",
     "1m90",
     "Bouncer / Security Agent",
     {"Zerido grew up on the ninth floor of a grey tower in the poorest housing project of the east side, "
      "where the lifts never worked and the stairwells belonged to whoever was hardest that week. His "
      "father left before he could walk and his mother cleaned offices at night, so the boy learned early "
      "to look after his two younger sisters and to keep trouble away from their door. He was big for his "
      "age, quiet and stubborn, and the older boys soon found out that he did not back down, whatever the "
      "numbers.",
      "At seventeen a fight outside a night shop went too far. Zerido had stepped in to protect a stranger, "
      "but when the police arrived he was the one still standing, and he spent a long winter in a cell "
      "waiting for a trial that finally cleared him. He came out angrier than he went in, with a record "
      "that closed most doors.",
      "The army was the one door still open. He signed up for six years, served abroad twice and came back "
      "a sergeant with a steady hand, a broken nose and a deep dislike of people who give orders from far "
      "away. Back in the city he found work on the doors of clubs, then as a security agent for anyone who "
      "paid on time, and he was good at it: calm, patient, and very hard to move once he had decided to "
      "stay where he was.",
      "It was on one of those doors that he met Doze, an old fighter with a bad knee and a training centre "
      "in a former bus depot near the harbour. Doze watched him deal with five drunk dockers without "
      "throwing a single punch and offered him a place at the centre that same night. Zerido laughed at "
      "him. A week later he came anyway, mostly out of curiosity, and found there something he had not had "
      "since he left the army: a place where discipline meant something, where the young ones of the "
      "neighbourhood came to learn how to stand up for themselves instead of joining the gangs, and where "
      "nobody cared about his record. He trains there every morning now, he teaches the beginners the "
      "basics in the evening, and when the streets around the harbour started to fall into the hands of the "
      "new gangs and the men who pay them, he was the first to say that somebody had to do something about "
      "it, and the first to volunteer."}},
    {"Razad",
     "26",
     "1m75",
     "Detective",
     {"Razad is the youngest daughter of a family that crossed two borders and a sea to reach the city when "
      "she was four. Her parents opened a small grocery in the old market quarter and worked there seven "
      "days a week so that their children could study, and all four of them did.",
      "Razad chose law, because she wanted to understand the rules that decided who was safe and who was "
      "not.",
      "She finished her studies at the top of her year, refused two offers from large firms and joined the "
      "police instead, to the despair of her mother and the quiet pride of her father. Her instructors at "
      "the academy remember her as the one who never stopped asking why.",
      "She made detective at twenty-four, the youngest the city police had ever promoted, after she broke a "
      "ring of car thieves that her superiors had been chasing for three years without result.",
      "Her next case went higher. Following the money of a string of arson fires in the harbour district, "
      "she found building permits signed too quickly, councillors with new cars and a property company "
      "whose name kept coming back in every file she opened.",
      "The file was taken from her the week she asked for a warrant. She was moved to night duty, then to a "
      "desk in an office with no window, and a colleague she trusted advised her, kindly, to forget what "
      "she had seen if she wanted to keep her career. She did not forget. She kept copies of everything, "
      "and she kept reading them at night on her kitchen table.",
      "One of the names in her files was a training centre near the harbour that refused to sell its old "
      "bus depot. She went there to ask questions and found an old man called Doze, a giant bouncer called "
      "Zerido and a room full of kids learning to fight.",
      "She stayed for the evening. Then she came back the next day, and the day after, and began to train "
      "with them.",
      "She is still a detective, officially. Unofficially, she now knows exactly who is buying the city, "
      "street by street, and she intends to stop them."}},
    {"FratBoy",
     "20-something",
     "1m75",
     "Slacker",
     {"In this city, a frat boy is what people call the sons of good families who never grew up.",
      "They live in the big houses on the hill, their parents pay for everything, and they are bored.",
      "They drive too fast, drink too much and treat the lower town as a playground where nothing they do "
      "has a price. Lately some of them have found a new hobby: for a little cash and a lot of fun, they "
      "ride with the gangs on cheap scooters, break windows, chase shop owners who will not sell and "
      "generally make the streets unpleasant for anybody who lives there. They are not very good fighters, "
      "but there are a lot of them, they are loud, and someone always pays their bail.",
      "They call it having a good time. The people of the harbour district call it something else."}},
    {"Junior",
     "24",
     "1m78",
     "Property Developer",
     {"Junior is the only son of one of the most powerful politicians of the city, a man who has sat on the "
      "council for twenty years and whose friends own half of the construction companies in the region. "
      "Junior never had to work for anything: the best schools, a car for every birthday and, at "
      "twenty-two, his own property company, founded with his father's money and his father's contacts. The "
      "company buys old buildings in the poor districts for almost nothing, waits until the tenants leave "
      "and sells the land to the highest bidder. Tenants who do not want to leave are encouraged to change "
      "their minds.",
      "Several families of the harbour district have filed complaints against the company for intimidation: "
      "broken doors, burned cars, strange men waiting on the stairs at night. Every complaint has been "
      "lost, closed for lack of evidence, or simply forgotten in a drawer of the council.",
      "Those who have met Junior describe a polite young man in an expensive suit who smiles a lot and "
      "never raises his voice. They also say that he never goes anywhere without his bodyguards, and that "
      "the one time anyone stood up to him in person he hid behind them."}},
};

// Line i starts at 225 - 25 * i; the range from here to kBottomY spans 475 units, or 19 steps.
float const kTopY = 225.0f;     // a line above it leaves at the top
float const kBottomY = -250.0f; // a line below it leaves at the bottom
float const kFadeY = 150.0f;    // lines fade out beyond it, up and down
float const kLineStep = 25.0f;  // HUD units between lines
float const kLineX = -100.0f;
float const kDepth = -0.1f;
// Three steps of 25 put the first line of text at 225 - 75 = 150, just where the fade ends, so it
// opens at full strength.
uint32_t const kBlanksAbove = 3; // blank lines above the text as it opens

// data is the screen, which MakeButton passed as a pointer of exactly this class; the cast back
// from void* holds only for that type, here and in the two callbacks below.
void OnNextPressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    static_cast<BrMainMenuStateCharacterBiosScreen*>(data)->GotoNextCharacter();
}

void OnPreviousPressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    static_cast<BrMainMenuStateCharacterBiosScreen*>(data)->GotoPreviousCharacter();
}

// GoBack calls this with a null widget and a null cursor, so it must do its work from data alone.
void OnBackPressedAndReleased(NoxWidget*, NoxCursor*, void* data)
{
    auto* screen = static_cast<BrMainMenuStateCharacterBiosScreen*>(data);
    screen->GetMenu()->ChangeScreen(new BrMainMenuStateStartScreen(screen->GetMainMenu()),
                                    BrMainMenuStateChoiceScreen::FADE_SPEED);
}
} // namespace

BrMainMenuStateCharacterBiosScreen::BrMainMenuStateCharacterBiosScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

// A number outside the table gives the first record, so the reference returned always refers to an
// entry of kRecords.
BrMainMenuStateCharacterBiosScreen::Record const& BrMainMenuStateCharacterBiosScreen::GetRecord(int character)
{
    return kRecords[character >= 0 && character < CHARACTER_COUNT ? character : 0];
}

// Serves for the captions, the values and the story lines alike. It uses the application
// unchecked, so it may be called only once Enter has found one.
NoxLabel* BrMainMenuStateCharacterBiosScreen::MakeBubbleLabel(char const* text, NoxVector3D const& position)
{
    BrApplication* application = GetApplication();
    NoxLabelDesc desc;
    desc.m_Type = "CharacterBiosInfoLabel";
    desc.m_Position = position;
    desc.m_Text = text;
    desc.m_Font = application->GetBubbleFont();
    desc.m_FontColor = NoxColor(1.0f, 1.0f, 1.0f, 1.0f);
    desc.m_Align = NOX_FONT_ALIGN_LEFT;
    desc.m_FontSizeCoef = 0.7f;
    return Own(application->GetGameAssetManager()->CreateGameAsset<NoxLabel, NoxLabelDesc>(&desc, false));
}

NoxButton* BrMainMenuStateCharacterBiosScreen::MakeButton(char const* type, char const* text,
                                                          NoxVector3D const& position,
                                                          void (*callback)(NoxWidget*, NoxCursor*, void*))
{
    BrApplication* application = GetApplication();
    NoxButtonDesc desc;
    desc.m_Type = type;
    desc.m_Position = position;
    desc.m_LabelDesc.m_Text = text;
    desc.m_LabelDesc.m_Font = application->GetZedoVavidOvarFont();
    desc.m_LabelDesc.m_FontSizeCoef = 0.3f;
    NoxButton* button =
        Own(application->GetGameAssetManager()->CreateGameAsset<NoxButton, NoxButtonDesc>(&desc, false));
    if (button != nullptr)
        button->SetPressedAndReleasedCallback(callback, this);
    return button;
}

BrGameAsset* BrMainMenuStateCharacterBiosScreen::MakeArrow(char const* type, char const* animation,
                                                           NoxVector3D const& position)
{
    BrGameAssetDesc desc;
    desc.m_Type = type;
    desc.m_Position = position;
    desc.m_StartAnimation = animation;
    return Own(
        GetApplication()->GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc, false));
}

// Widgets are made while their pointers are null and only shown again on later entries; the
// character, the text and the scrolling start afresh on each.
void BrMainMenuStateCharacterBiosScreen::Enter()
{
    BrMainMenuState::Enter();
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    ShowPicture(m_pBackground, "CharacterBiosScreenBackground", SetupNames::ANIM_BIOS_BACKGROUND,
                NoxVector3D(0.0f, 0.0f, kDepth));
    ShowLabel(m_pTitle, "CharacterBiosScreenTitleLabel", NoxUnicode("Character Bios"), NOX_FONT_ALIGN_CENTER,
              0.5f, NoxVector3D(0.0f, 300.0f, kDepth), application->GetOrangeFont());
    if (m_pPortrait == nullptr)
    {
        m_pPortrait =
            MakeArrow("CharacterBiosScreenImage", "Zerido_MouvBaz", NoxVector3D(-400.0f, 100.0f, kDepth));
        if (m_pPortrait != nullptr)
            m_pPortrait->SetScale(NoxVector3D(0.75f, 0.75f, 1.0f));
    }
    // Each row takes two places in m_pInfo, the caption at 2 * i and its value at 2 * i + 1: the
    // height, row 2, uses 4 and 5 and lies at y -100 - 60 = -160.
    char const* const captions[4] = {"Name:", "Age:", "Height:", "Job:"};
    for (int i = 0; i < 4; ++i)
    {
        float const y = -100.0f - 30.0f * static_cast<float>(i);
        if (m_pInfo[2 * i] == nullptr)
            m_pInfo[2 * i] = MakeBubbleLabel(captions[i], NoxVector3D(-580.0f, y, kDepth));
        if (m_pInfo[2 * i + 1] == nullptr)
            m_pInfo[2 * i + 1] = MakeBubbleLabel("", NoxVector3D(-480.0f, y, kDepth));
    }
    for (int i = 0; i < LINE_COUNT; ++i)
        if (m_pLines[i] == nullptr)
            m_pLines[i] =
                MakeBubbleLabel("", NoxVector3D(kLineX, kTopY - kLineStep * static_cast<float>(i), kDepth));
    if (m_pNextButton == nullptr)
        m_pNextButton = MakeButton("CharacterBiosScreenNextButton", "Next",
                                   NoxVector3D(200.0f, -300.0f, kDepth), OnNextPressedAndReleased);
    if (m_pPreviousButton == nullptr)
        m_pPreviousButton = MakeButton("CharacterBiosScreenPreviousButton", "Previous",
                                       NoxVector3D(0.0f, -300.0f, kDepth), OnPreviousPressedAndReleased);
    if (m_pBackButton == nullptr)
        m_pBackButton = MakeButton("CharacterBiosScreenBackButton", "Back",
                                   NoxVector3D(-500.0f, -300.0f, kDepth), OnBackPressedAndReleased);
    if (m_pUpArrow == nullptr)
        m_pUpArrow = MakeArrow("CharacterBiosScreenUpScroll", SetupNames::ANIM_SCROLL_UP,
                               NoxVector3D(590.0f, 25.0f, kDepth));
    if (m_pDownArrow == nullptr)
        m_pDownArrow = MakeArrow("CharacterBiosScreenDownScroll", SetupNames::ANIM_SCROLL_DOWN,
                                 NoxVector3D(590.0f, -25.0f, kDepth));
    NoxGameAsset* const shown[] = {m_pPortrait,       m_pInfo[0],    m_pInfo[1], m_pInfo[2],  m_pInfo[3],
                                   m_pInfo[4],        m_pInfo[5],    m_pInfo[6], m_pInfo[7],  m_pNextButton,
                                   m_pPreviousButton, m_pBackButton, m_pUpArrow, m_pDownArrow};
    for (NoxGameAsset* widget : shown)
        BrMenuScreenParts::Show(*this, widget);
    for (NoxLabel* line : m_pLines)
        BrMenuScreenParts::Show(*this, line);

    // A second entry shows the text once, from the first character (the records are never appended to).
    m_CurrentCharacter = 0;
    // The fallback equals the size MakeBubbleLabel gives its labels, so the measure still fits
    // when there is no first label to ask.
    float const coef = m_pLines[0] != nullptr ? m_pLines[0]->GetFontSizeCoef() : 0.7f;
    unsigned int const columns =
        BrMenuScreenParts::ColumnsWithin(application->GetBubbleFont(), coef, COLUMN_WIDTH);
    // The line length has to be set before RefreshtCharacterInfo draws lines from the column. When
    // the measuring gives no columns, 44 characters stand in, since a line of zero length could
    // hold no text.
    m_Column.SetLineLength(columns > 0 ? columns : 44u);
    RefreshtCharacterInfo();
    m_ScrollDirection = 0.0f;
}

// An empty line blanks the label, and so does text that fails to convert from UTF-8, so the label
// does not keep the line it showed before.
void BrMainMenuStateCharacterBiosScreen::SetLine(int i, std::string const& text)
{
    NoxLabel* label = GetLineLabel(i);
    if (label == nullptr)
        return;
    NoxUnicode shown("");
    if (!text.empty() && !shown.SetFromUTF8(text.c_str(), static_cast<unsigned int>(text.size())))
        shown = NoxUnicode("");
    label->SetText(shown);
}

void BrMainMenuStateCharacterBiosScreen::SetLineAlpha(int i, float alpha)
{
    if (NoxLabel* label = GetLineLabel(i))
        label->SetFontColor(NoxColor(1.0f, 1.0f, 1.0f, alpha));
}

// The new line starts out transparent; Update gives it the alpha of its position, in the same pass
// when scrolling and on the next update after a refill.
void BrMainMenuStateCharacterBiosScreen::AddBottomTextLine(int i)
{
    SetLine(i, m_Column.AddBottomLine());
    SetLineAlpha(i, 0.0f);
}

// Tells the column that its last line has left the ring, before AddTopTextLine puts an earlier one
// in the same label. The pair keeps the column's range of lines in step with what the labels show.
void BrMainMenuStateCharacterBiosScreen::RemoveBottomTextLine(int i)
{
    m_Column.RemoveBottomLine();
    SetLine(i, std::string());
}

void BrMainMenuStateCharacterBiosScreen::AddTopTextLine(int i)
{
    SetLineAlpha(i, 0.0f);
    SetLine(i, m_Column.AddTopLine());
}

// The mirror of RemoveBottomTextLine, for text moving up: AddBottomTextLine must follow for the
// same label.
void BrMainMenuStateCharacterBiosScreen::RemoveTopTextLine(int i)
{
    m_Column.RemoveTopLine();
    SetLine(i, std::string());
}

void BrMainMenuStateCharacterBiosScreen::RefreshtCharacterInfo()
{
    Record const& record = GetRecord(m_CurrentCharacter);
    if (m_pPortrait != nullptr)
        m_pPortrait->PlaySpriteAnimation(
            NoxUnicode((record.m_Name + SetupNames::ANIM_BIOS_PORTRAIT_SUFFIX).c_str()), false, false);
    std::string const* const values[4] = {&record.m_Name, &record.m_Age, &record.m_Height, &record.m_Job};
    for (int i = 0; i < 4; ++i)
        if (m_pInfo[2 * i + 1] != nullptr)
            m_pInfo[2 * i + 1]->SetText(NoxUnicode(values[i]->c_str()));
    // The column needs the new paragraphs before it is rewound and lines are drawn from it. Rewind
    // gets the same number of blanks as the loop below leaves empty, so that column and labels
    // agree on which lines are on view.
    m_Column.SetParagraphs(record.m_Paragraphs);
    m_Column.Rewind(kBlanksAbove);
    for (int i = 0; i < LINE_COUNT; ++i)
    {
        // Scrolling turns the ring, so any label may be on top by now; this puts label i back in
        // place i, at 225 for the first and 200 for the second.
        if (m_pLines[i] != nullptr)
            m_pLines[i]->SetPosition(NoxVector3D(kLineX, kTopY - kLineStep * static_cast<float>(i), kDepth));
        if (i < static_cast<int>(kBlanksAbove))
            SetLine(i, std::string());
        else
            AddBottomTextLine(i);
    }
}

void BrMainMenuStateCharacterBiosScreen::GotoNextCharacter()
{
    // Past the last character it returns to the first: with four records, (3 + 1) % 4 = 0.
    m_CurrentCharacter = (m_CurrentCharacter + 1) % CHARACTER_COUNT;
    RefreshtCharacterInfo();
}

void BrMainMenuStateCharacterBiosScreen::GotoPreviousCharacter()
{
    // The count is added first because in C++ -1 % 4 is -1, not 3; from the first of four
    // characters this gives (0 + 4 - 1) % 4 = 3.
    m_CurrentCharacter = (m_CurrentCharacter + CHARACTER_COUNT - 1) % CHARACTER_COUNT;
    RefreshtCharacterInfo();
}

// Moves each label, recycles those past an edge and sets the alpha from the height. The loop also
// runs when nothing scrolls, which is what makes lines visible after a refill left them
// transparent.
void BrMainMenuStateCharacterBiosScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    for (int i = 0; i < LINE_COUNT; ++i)
    {
        NoxLabel* label = m_pLines[i];
        if (label == nullptr)
            continue;
        // A direction of 1 raises the lines towards later text, -1 lowers them and 0 leaves them
        // in place; the step is scaled by dt, so the speed does not depend on the frame rate.
        label->SetPosition(label->GetPosition() +
                           NoxVector3D(0.0f, SCROLL_SPEED * dt * m_ScrollDirection, 0.0f));
        // Only the edge towards which the text moves is tested, so a label just placed beyond the
        // other edge is not sent straight back.
        if (m_ScrollDirection > 0.0f && label->GetPosition().GetY() > kTopY)
        {
            // The label before the topmost one in the ring is the lowest on screen, so the
            // recycled one goes 25 units under it. Adding LINE_COUNT before taking the remainder
            // lets label 0 wrap to the last one.
            NoxLabel* above = m_pLines[(i + LINE_COUNT - 1) % LINE_COUNT];
            label->SetPosition(above->GetPosition() + NoxVector3D(0.0f, -kLineStep, 0.0f));
            RemoveTopTextLine(i);
            AddBottomTextLine(i);
        }
        if (m_ScrollDirection < 0.0f && label->GetPosition().GetY() < kBottomY)
        {
            NoxLabel* below = m_pLines[(i + 1) % LINE_COUNT];
            label->SetPosition(below->GetPosition() + NoxVector3D(0.0f, kLineStep, 0.0f));
            RemoveBottomTextLine(i);
            AddTopTextLine(i);
        }
        float const y = label->GetPosition().GetY();
        float alpha = 1.0f;
        // At y 200 the alpha is 1 - 50 / 75, about 0.33, and at kTopY it reaches 0, so a line has
        // faded out by the time its label is recycled.
        if (y > kFadeY)
            alpha = 1.0f - (y - kFadeY) / (kTopY - kFadeY);
        // The factor 0.01 is one over the 100 units between -150 and kBottomY: y -200 gives 1 -
        // 0.5 = 0.5 and y -250 gives 0. A change to kFadeY or kBottomY needs this factor changed
        // with it.
        if (y < -kFadeY)
            alpha = 1.0f - (y + kFadeY) * -0.01f;
        SetLineAlpha(i, alpha);
    }
}

void BrMainMenuStateCharacterBiosScreen::GoBack()
{
    OnBackPressedAndReleased(nullptr, nullptr, this);
}

// An arrow scrolls for as long as the button is held: the press sets the direction, Update keeps
// applying it, and the release clears it wherever the cursor is by then.
void BrMainMenuStateCharacterBiosScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    if (BrMenuScreenParts::IsEscapeDown(event))
    {
        GoBack();
        return;
    }
    BrApplication* application = GetApplication();
    NoxCursor* cursor =
        application != nullptr && application->GetCursorCount() > 0 ? application->GetCursor(0) : nullptr;
    if (event.GetType() == NOX_EVENT_MOUSE_BUTTON_DOWN && cursor != nullptr)
    {
        // The up arrow asks for earlier text, so the lines move down and the direction is
        // negative.
        if (m_pUpArrow != nullptr && cursor->IsOver(m_pUpArrow))
            m_ScrollDirection = -1.0f;
        if (m_pDownArrow != nullptr && cursor->IsOver(m_pDownArrow))
            m_ScrollDirection = 1.0f;
    }
    else if (event.GetType() == NOX_EVENT_MOUSE_BUTTON_UP)
        m_ScrollDirection = 0.0f;
}
